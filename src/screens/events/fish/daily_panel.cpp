/*
 * Shows the prize for the record's current daily stage and plays the claim animation. build()
 * draws everything in the room from the record, and claim() calls it again once the tick has been
 * shown, so the next stage appears without any state of its own here. _isClaiming blocks further
 * claims until that redraw.
 */
#include "screens/events/fish/daily_panel.h"

#include "player/events/adventure_info.h"
#include "res/fish.h"
#include "res/ui.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr float kPrizeSide = 112;
constexpr float kGlowSide = 190;
constexpr engine::Vec2 kArrowPlace{62, 44};
constexpr float kShrinkSeconds = 0.1F;
constexpr float kTickSeconds = 0.6F;
constexpr float kTickScale = 1.3F;
constexpr float kTickShown = 0.5F;

}  // namespace

DailyPanel::DailyPanel(player::AdventureInfo& record) : _record(record) {
    setNote(text(res::text::dailybonus_descrip));
    build();
}

void DailyPanel::build() {
    room().removeAllChildren();
    const int stage = _record.getTodayState();
    const auto& milestone = player::AdventureInfo::getOneDayBonusConfig(stage);
    setHeading(text(_record.isTomorrowShow() ? res::text::tomorrow_title : res::text::dailybonus_title));
    setTarget(milestone.target);

    const bool isClaimable = _record.isTodayClaimable(stage);
    if (isClaimable) addGlow(room(), kPrizePlace, kGlowSide);
    NodeButton& prize = addBlankButton(room(), kPrizePlace, {kPrizeSide, kPrizeSide}, [this] { claim(); });
    // Only the first reward of the milestone is drawn, so its list must not be empty.
    addReward(prize, {}, milestone.rewards.front(), kPrizeSide);
    _prize = &prize;
    if (isClaimable) addClaimArrow(room(), kPrizePlace + kArrowPlace);
}

void DailyPanel::claim() {
    // The flag is tested first, so a tap during the animation cannot reach claimToday() for the
    // following stage.
    if (_isClaiming || !_record.claimToday()) return;
    _isClaiming = true;
    auto& tick = addPicture(room(), kPrizePlace, res::TICK, 60);
    tick.setVisible(false);
    tick.setScale(0.5F);
    _prize->run(sequence(scaleTo(kShrinkSeconds, 0.1F), hide()));
    // The tick waits 0.1 s for the prize to shrink, grows for 0.6 s and rests for 0.5 s, so the
    // redraw comes about 1.2 s after the claim.
    tick.run(sequence(delay(kShrinkSeconds), show(), easeElasticOut(scaleTo(kTickSeconds, kTickScale)),
                      delay(kTickShown), call([this] {
                          _isClaiming = false;
                          build();
                      })));
}

}  // namespace screens
