#pragma once

#include "engine/scene/node.h"

namespace player {
class VsInfo;
}

namespace screens {

/// The player's own points in the contest, on a bar with a gift at each milestone. It is placed by its centre.
class MilestoneBar : public engine::Node {
public:
    /// How much of the bar these points fill. The gifts are evenly spaced, whatever their targets.
    static float getLocalPercent(int points);

    MilestoneBar();

    /// Shows the record as it is now.
    void recreate();

private:
    void addGift(int milestone);
    void claim(int milestone);
    void showBonusDetail(int milestone);

    player::VsInfo& _record;
    engine::Node& _page;
    engine::Handle<engine::Node> _detail;
};

}  // namespace screens
