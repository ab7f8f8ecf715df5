#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "player/store/reward.h"

namespace screens {

/// The bonus wheel in its frame, with the pointer and the lights round its rim. Placed by its centre.
class WheelSprite : public engine::Node {
public:
    WheelSprite();

    /// The part that turns, with the prizes on it; one child for each prize, in the prizes' order.
    engine::Node& disc() const { return *_disc; }
    /// Turns the disc to `degrees` clockwise, with the prizes' counts kept upright.
    void turn(float degrees);
    void setAllLightOn();
    /// Every other light flashes, in turn, until all are switched on.
    void startBlinking();
    /// Covers the disc with the prize for a moment.
    void showPrize(player::Reward prize);

private:
    void addPrizes();
    engine::Node& addCount(engine::Node& bubble, player::Reward prize);
    void addLights();
    void setHalfLightOn(bool odd);

    engine::Node* _disc = nullptr;
    std::vector<engine::Node*> _counts;
    std::vector<engine::Node*> _lights;
};

}  // namespace screens
