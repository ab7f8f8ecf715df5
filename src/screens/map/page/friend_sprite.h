#pragma once

#include "engine/scene/node.h"

namespace player {
class PlayerInfo;
}

namespace screens {

/// A player's picture in a frame, `side` wide and placed by its centre. Without a card it shows a question mark.
class FriendSprite : public engine::Node {
public:
    FriendSprite(const player::PlayerInfo* card, float side);
};

}  // namespace screens
