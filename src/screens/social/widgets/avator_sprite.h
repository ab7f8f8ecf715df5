#pragma once

#include <string>

#include "engine/scene/node.h"
#include "player/friends/card.h"

namespace screens {

/// A player's picture in a frame, which is golden for the own card. While the player is logged in, a card with a
/// Facebook picture shows that, or a placeholder until it has arrived; any other shows its game avatar.
/// It is `side` wide and high, is placed by its centre, and redraws itself on "fb_refresh_pics".
class AvatorSprite : public engine::Node {
public:
    AvatorSprite(player::Card card, float side);

    void onRefresh();

private:
    void showPicture(const std::string& picture);
    bool showFile(const std::string& path);

    player::Card _info;
    engine::Node& _avator;
    /// The picture id or the file that is on show.
    std::string _shown;
};

AvatorSprite& addAvatar(engine::Node& parent, engine::Vec2 at, player::Card card, float side);
/// Follows the profile if this is the own card, and else shows the card as it is now.
AvatorSprite& addAvatar(engine::Node& parent, engine::Vec2 at, const player::PlayerInfo& card, float side);

}  // namespace screens
