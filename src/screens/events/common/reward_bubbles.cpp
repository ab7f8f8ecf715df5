/*
 * Shows rewards in two passing forms. A RewardDetail measures its contents, sizes its body around
 * them, and on entering the scene shifts that body sideways while the tail stays on the spot.
 * flyRewards needs no class: it adds the rewards straight to the parent, where they remove
 * themselves when their actions end.
 */
#include "screens/events/common/reward_bubbles.h"

#include <algorithm>

#include "engine/runtime/director.h"
#include "res/events.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr int kFrontZ = 1000;
constexpr float kRewardSide = 70;
constexpr float kRewardGap = 6;
constexpr engine::Size kPadding{44, 44};
constexpr float kHeadingHeight = 36;
constexpr float kTailHeight = 14;
constexpr float kScreenMargin = 6;

constexpr float kRise = 80;
constexpr float kRiseSeconds = 0.5F;
constexpr float kFadeSeconds = 0.15F;
/// Rising rewards fan out by this much each, so that one does not hide the next.
constexpr float kFanStep = 62;

}  // namespace

RewardDetail::RewardDetail(const player::Rewards& rewards, const Look& look) {
    const float headingHeight = look.heading.empty() ? 0 : kHeadingHeight;
    // The frame starts without a size because its width is known only after both rows are
    // arranged. Its height is 70 + 44 = 114, or 150 with a heading.
    auto& body = addFrame(*this, {}, res::SENDBOTTOM, {});

    auto& heading = addGroup(body, {});
    if (!look.icon.empty()) addPicture(heading, {}, look.icon, kHeadingHeight);
    addText(heading, {}, look.heading, kHeading.sized(21).fitting(280));
    auto& row = addGroup(body, {});
    for (const player::Reward& reward : rewards) addReward(row, {}, reward, kRewardSide);

    const float contentWidth = std::max(arrangeRow(heading, 4), arrangeRow(row, kRewardGap));
    body.setContentSize({contentWidth + kPadding.width, kRewardSide + headingHeight + kPadding.height});
    // The body's lower edge ends up 14 - 8 = 6 above the tip, so the tail reaches into it and no
    // gap shows.
    placeAt(body, {0, body.height() / 2 + kTailHeight - 8});
    placeAt(heading, {0, kRewardSide / 2 + 7});
    placeAt(row, {0, 5 - headingHeight / 2});
    addPicture(*this, {0, kTailHeight - 3}, res::BONUSDETAIL_TAIL);
    _body = &body;

    setScale(0);
    // Growing takes 0.15 of the given seconds, so 1.5 leaves a wait of 1.35. A value below 0.15
    // would make the wait negative.
    run(sequence(easeBackOut(scaleTo(0.15F, 1)), delay(look.seconds - 0.15F), removeSelf()));
}

// This waits for onEnter because the world position depends on the parents. For a body 200 wide
// the reach is 106, so a tip at x = 50 moves the body 56 to the right.
void RewardDetail::onEnter() {
    const float reach = _body->width() / 2 + kScreenMargin;
    const float x = worldPosition().x;
    _body->setPositionX(std::min(std::max(x, reach), services().director.visibleSize().width - reach) - x);
}

RewardDetail& addRewardDetail(engine::Node& parent, engine::Vec2 at, const player::Rewards& rewards,
                              const RewardDetail::Look& look) {
    auto detail = std::make_unique<RewardDetail>(rewards, look);
    detail->setPosition(parent.contentSize().center() + at);
    return parent.addChild(std::move(detail), kFrontZ);
}

void flyRewards(engine::Node& parent, engine::Vec2 at, const player::Rewards& rewards, float gap, Callback done) {
    float wait = 0;
    // The drifts are symmetrical about the start: three rewards move by -62, 0 and 62.
    float drift = -kFanStep * static_cast<float>(std::ssize(rewards) - 1) / 2;
    for (const player::Reward& reward : rewards) {
        engine::Node& item = addReward(parent, at, reward, kRewardSide);
        item.setZOrder(kFrontZ);
        item.setVisible(false);
        item.run(sequence(delay(wait), show(), easeOut(moveBy(kRiseSeconds, {drift, kRise})), delay(0.2F),
                          fadeOut(kFadeSeconds), removeSelf()));
        wait += gap;
        drift += kFanStep;
    }
    // The parent runs this, since the items remove themselves. Three rewards at the default gap
    // end after 0.6 + 0.5 + 0.2 + 0.15 = 1.45 seconds. An empty list still leads to `done`, after
    // 0.55.
    parent.run(after(wait - gap + kRiseSeconds + 0.2F + kFadeSeconds, std::move(done)));
}

}  // namespace screens
