#pragma once

#include "engine/scene/node.h"
#include "player/events/milestone.h"

namespace engine {
class Sprite;
}

namespace screens {

/// One of the seven bells of the Christmas tree: grey until its hats are collected, then golden and shining until it
/// is rung, then golden with a tick. It swings from a hook at its top, each bell a little after the one above.
class BellSprite : public engine::Node {
public:
    static constexpr float kSide = 96;

    BellSprite(int bell, player::MilestoneState state);

    /// Swaps the picture, and puts out the shine unless the bell waits to be rung.
    void changeTo(player::MilestoneState state);
    player::MilestoneState state() const { return _state; }

private:
    void createBackLight();

    engine::Sprite* _picture = nullptr;
    engine::Node* _light = nullptr;
    player::MilestoneState _state;
};

}  // namespace screens
