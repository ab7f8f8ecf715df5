#pragma once

#include <array>

#include "engine/scene/node.h"
#include "ui/callback.h"

namespace screens {

/// The three empty stars over a result, which the stars won then land in.
class StarRow : public engine::Node {
public:
    struct Cues {
        ui::Callback starLanded{};
        ui::Callback lastStarLanded{};
        ui::Callback finished{};
    };

    StarRow();

    /// One star after another. Without a star no cue is given.
    void runStar(int stars, const Cues& cues);

private:
    std::array<engine::Node*, 3> _slots{};
};

}  // namespace screens
