#pragma once

#include <cstdint>

#include "engine/scene/node.h"
#include "player/events/team.h"

namespace ui {
class MyLabel;
}

namespace screens {

/// A team's bottle, with its points riding on the liquid. It is placed by its centre, and never goes down.
class ProBarSprite : public engine::Node {
public:
    static constexpr double kFullPoints = 30'000'000;

    explicit ProBarSprite(player::Team team);

    /// Lets the liquid rise by up to `percent` of a full bottle towards `total`. False once it is there.
    bool riseTowards(std::int64_t total, double percent);
    std::int64_t shownPoints() const { return static_cast<std::int64_t>(_points); }

private:
    void showPoints();

    double _points = 0;
    engine::Node* _liquid = nullptr;
    engine::Node* _surface = nullptr;
    ui::MyLabel* _number = nullptr;
};

}  // namespace screens
