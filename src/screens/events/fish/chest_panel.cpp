/*
 * Shows one weekly chest at a time in a clipped window and lets the player slide between chests or
 * claim the one that is due. _chest is the chest on show, while the record's getTotalState() is
 * the next one to claim and the lower limit for browsing. A tap goes to claim() first and only
 * opens the reward bubble when nothing was claimed. _isMoving and _isClaiming lock out moves,
 * claims and new bubbles while an animation runs.
 */
#include "screens/events/fish/chest_panel.h"

#include "engine/scene/clip.h"
#include "player/events/adventure_info.h"
#include "res/board.h"
#include "res/fish.h"
#include "res/ui.h"
#include "screens/events/common/reward_bubbles.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;
using player::AdventureInfo;

constexpr engine::Size kWindowSize{150, 136};
constexpr float kChestSide = 116;
constexpr float kGlowSide = 190;
constexpr float kArrowsApart = 204;
constexpr float kArrowSide = 46;
constexpr engine::Vec2 kClaimArrowPlace{62, 44};
constexpr float kSlideSeconds = 0.2F;
constexpr float kShrinkSeconds = 0.1F;
/// Where the rewards of a claimed chest rise from.
constexpr engine::Vec2 kFlightStart{0, 10};

std::string_view pictureOf(int chest, bool isOpen) {
    // With five boxes, chests 1 to 4 share the first picture; 5 and the finished state 6 use the
    // second.
    if (chest < AdventureInfo::kBoxes) return isOpen ? res::DUNBOX1OPEN : res::DUNBOX1;
    return isOpen ? res::DUNBOX2OPEN : res::DUNBOX2;
}

}  // namespace

ChestPanel::ChestPanel(AdventureInfo& record) : _record(record), _chest(record.getTotalState()) {
    setHeading(text(res::text::weeklybonus_title));
    setNote(text(res::text::weeklybonus_descrip));
    auto& window = room().add<engine::RectClip>(kWindowSize);
    window.setAnchor(engine::anchor::kCenter);
    placeAt(window, kPrizePlace);
    _window = &window;
    _shown = addChest(_chest, {});

    _right = &addIconButton(
        room(), kPrizePlace + engine::Vec2{kArrowsApart / 2, 0}, res::DUNGEONSARROW, [this] { move(1); }, kArrowSide);
    _left = &addIconButton(
        room(), kPrizePlace - engine::Vec2{kArrowsApart / 2, 0}, res::DUNGEONSARROW_LEFT, [this] { move(-1); },
        kArrowSide);
    showArrows();
}

NodeButton& ChestPanel::addChest(int chest, engine::Vec2 at) {
    NodeButton& button = addBlankButton(*_window, at, kWindowSize, [this] { touchChest(); });
    if (_record.isTotalClaimable(chest) && chest == _record.getTotalState()) addGlow(button, {}, kGlowSide);
    addPicture(button, {}, pictureOf(chest, _record.hasTotalClaimed(chest)), kChestSide);
    return button;
}

void ChestPanel::showArrows() {
    setTarget(AdventureInfo::getTotalBonusConfig(_chest).target);
    // From the next chest the player looks ahead and back to it, never at the ones claimed already.
    _right->setButtonDisabled(_chest >= AdventureInfo::kBoxes);
    _left->setButtonDisabled(_chest <= _record.getTotalState());
    const bool isNextClaimable = _chest == _record.getTotalState() && _record.isTotalClaimable(_chest);
    // Testing _arrow keeps repeated calls from stacking arrows: one is added only when none
    // exists, and it is removed once the shown chest is not claimable.
    if (isNextClaimable && !_arrow) _arrow = addClaimArrow(room(), kPrizePlace + kClaimArrowPlace);
    if (!isNextClaimable && _arrow) {
        _arrow->removeFromParent();
        _arrow = {};
    }
}

void ChestPanel::move(int step) {
    const int chest = _chest + step;
    // The limits are checked here as well as through the disabled arrows, since claim() also calls
    // this method directly.
    if (_isMoving || _isClaiming || chest < _record.getTotalState() || chest > AdventureInfo::kBoxes) return;
    closeDetail();
    _isMoving = true;
    _chest = chest;
    // The new chest starts one window width to the side, and both chests then travel by the
    // opposite amount. For step 1 it starts at x = 150 and both move by -150, so it ends in the
    // centre as the old one leaves on the left.
    const engine::Vec2 apart{static_cast<float>(step) * kWindowSize.width, 0};
    if (_shown) _shown->run(sequence(moveBy(kSlideSeconds, -apart), removeSelf()));
    NodeButton& next = addChest(_chest, apart);
    next.run(sequence(moveBy(kSlideSeconds, -apart), call([this] { _isMoving = false; })));
    _shown = next;
    showArrows();
}

void ChestPanel::touchChest() {
    if (!claim()) toggleDetail();
}

bool ChestPanel::claim() {
    // claimTotal() stands last because it changes the record; the earlier tests must have passed
    // before it runs.
    if (_isMoving || _isClaiming || _chest != _record.getTotalState() || !_record.claimTotal()) return false;
    _isClaiming = true;
    if (_arrow) _arrow->removeFromParent();
    _arrow = {};
    const int chest = _chest;
    auto& open = addPicture(*_window, {}, pictureOf(chest, true), kChestSide);
    // The open chest is drawn above the closed one, which shrinks away behind it.
    open.setZOrder(1);
    if (_shown) _shown->run(sequence(scaleTo(kShrinkSeconds, 0.1F), removeSelf()));
    _shown = open;
    flyRewards(*this, kFlightStart, AdventureInfo::getTotalBonusConfig(chest).rewards, 0.3F, [this, chest] {
        // The flag must be cleared before move(1), which returns at once while a claim is running.
        _isClaiming = false;
        if (chest < AdventureInfo::kBoxes) return move(1);
        // After the last chest there is nothing to slide to: _chest goes from 5 to 6 and the open
        // picture stays in the window.
        _chest = chest + 1;
        showArrows();
    });
    return true;
}

void ChestPanel::toggleDetail() {
    if (_detail) return closeDetail();
    if (_isMoving || _isClaiming || _record.hasTotalClaimed(_chest)) return;
    const auto& milestone = AdventureInfo::getTotalBonusConfig(_chest);
    // A target of 50 with 30 caught leaves 20; a catch above the target gives 0, not a negative
    // count.
    const int missing = std::max(0, milestone.target - _record.getTotalNum());
    _detail = addRewardDetail(*this, kPrizePlace + engine::Vec2{0, kWindowSize.height / 2 - 8}, milestone.rewards,
                              {.heading = text(res::text::adv_more_fish, missing), .icon = res::FISH});
}

void ChestPanel::closeDetail() {
    if (_detail) _detail->removeFromParent();
    _detail = {};
}

}  // namespace screens
