/*
 * Draws the player's contest points as a bar with one gift per milestone. Points become a percent
 * of the track, then a percent of the whole bar, and both the fill and the gifts' places come from
 * that one conversion, so they always agree. The contents hang under `_page`, which recreate
 * empties and builds anew from the record; reward bubbles and flying rewards hang on the bar
 * itself and outlast a rebuild. A claim changes the record first and redraws after.
 */
#include "screens/events/contest/milestone_bar.h"

#include <algorithm>

#include "player/events/vs_info.h"
#include "player/services.h"
#include "res/contest.h"
#include "screens/events/common/reward_bubbles.h"
#include "screens/events/contest/team_look.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"
#include "ui/widgets/progress_bar.h"

namespace screens {
namespace {

using namespace ui;
using player::MilestoneState;
using player::VsInfo;

constexpr engine::Size kSize{500, 170};
constexpr engine::Size kBarSize{464, 30};
constexpr float kBarY = -26;
constexpr float kGiftY = 32;
constexpr float kTargetY = -60;
// The bar starts at -232, so its lead of 18 percent, about 83 wide, ends near -148, and the badge
// lies within it.
constexpr float kBadgeX = -196;
constexpr float kLockedScale = 0.7F;

/// The bar's first stretch lies under the team's badge and is always filled; the rest is the track.
constexpr float kLeadPercent = 18;

/// Where a milestone lies on the track, in percent of it.
constexpr float trackPercentOf(int milestone) {
    // Milestone 1 lies at 10, milestone 2 at 35, and so on by 25; 0 stands for the start of the
    // track.
    return milestone == 0 ? 0 : static_cast<float>(25 * milestone - 15);
}

// Goes in a straight line between neighbouring milestones. If the first two targets were 100 and
// 300, then 200 points would be halfway from 10 to 35, at 22.5.
float trackPercentAt(int points) {
    int from = 0;
    for (int milestone = 1; milestone <= VsInfo::kMilestones; ++milestone) {
        const int to = VsInfo::getMilestone(milestone).target;
        if (points < to) {
            // From 0 points up, `points` is at least `from` here and below `to`, so the divisor is
            // above zero.
            const float part = static_cast<float>(points - from) / static_cast<float>(to - from);
            return engine::mix(trackPercentOf(milestone - 1), trackPercentOf(milestone), part);
        }
        from = to;
    }
    // From the last target on, the points are measured against that target alone. Reaching it
    // exactly gives the last gift's own place, so the bar doesn't jump, and 100 is the cap.
    return std::min(static_cast<float>(points) / static_cast<float>(from) * trackPercentOf(VsInfo::kMilestones), 100.F);
}

// The first gift, at 10 percent of the track, is at 26.2 percent of the bar, so x is about -110.
// The place also holds on the bar itself, because `_page` is added at its origin.
engine::Vec2 giftPlace(int milestone) {
    const float percent = MilestoneBar::getLocalPercent(VsInfo::getMilestone(milestone).target);
    return {(percent / 100 - 0.5F) * kBarSize.width, kGiftY};
}

}  // namespace

float MilestoneBar::getLocalPercent(int points) {
    // 0 points give 18, a full track 100.
    return engine::mix(kLeadPercent, 100.F, trackPercentAt(points) / 100);
}

MilestoneBar::MilestoneBar() : _record(services().player.userData.getVSInfo()), _page(addInset(*this, {}, kSize)) {
    recreate();
}

void MilestoneBar::recreate() {
    _page.removeAllChildren();
    auto& bar = placeAt(_page.add<ProgressBar>(kBarSize, res::BAR_GREEN), {0, kBarY});
    bar.setFraction(getLocalPercent(_record.getCount()) / 100);
    addPicture(_page, {kBadgeX, kGiftY}, lookOf(_record.getTeamType()).badge);
    addText(addPill(_page, {kBadgeX, kBarY}, res::PLATE, {88, 38}), {}, std::to_string(_record.getCount()),
            kOutlined.sized(24).colored(ink::kGold).fitting(72));
    for (int milestone = 1; milestone <= VsInfo::kMilestones; ++milestone) addGift(milestone);
}

void MilestoneBar::addGift(int milestone) {
    const engine::Vec2 at = giftPlace(milestone);
    addText(_page, {at.x, kTargetY}, std::to_string(VsInfo::getMilestone(milestone).target),
            kHeading.sized(22).colored(ink::kBrown));
    switch (_record.getState(milestone)) {
        case MilestoneState::claimed:
            addPicture(addPicture(_page, at, res::VS_PACK_OPEN), {20, -18}, res::TICK, 36);
            break;
        case MilestoneState::reached:
            addGlow(_page, at, 124);
            addIconButton(_page, at, res::VS_PACK, [this, milestone] { claim(milestone); });
            break;
        case MilestoneState::locked: {
            // The disabled pack takes no claim; the group laid at the gift's place takes the tap
            // and shows what is inside.
            NodeButton& pack = addIconButton(_page, at - engine::Vec2{0, 8}, res::VS_PACK, {});
            pack.setScale(kLockedScale);
            pack.disable();
            makeTappable(addGroup(_page, at, pack.contentSize()), [this, milestone] { showBonusDetail(milestone); });
        }
    }
}

void MilestoneBar::claim(int milestone) {
    if (!_record.claimMilestone(milestone)) {
        // A reward that the bag has no room for was refused with a tip of its own.
        if (!services().player.userData.toolModel.fits(VsInfo::getMilestone(milestone).rewards)) return;
        return services().customManager.showTips(text(res::text::VS_TIP));
    }
    // Redrawing first puts the opened pack in place before the rewards fly out of it.
    recreate();
    flyRewards(*this, giftPlace(milestone), VsInfo::getMilestone(milestone).rewards);
}

void MilestoneBar::showBonusDetail(int milestone) {
    // Tapping again replaces the bubble, so that two never lie on each other.
    if (_detail) _detail->removeFromParent();
    _detail = &addRewardDetail(*this, giftPlace(milestone) + engine::Vec2{0, 20},
                               VsInfo::getMilestone(milestone).rewards, {.seconds = 1});
}

}  // namespace screens
