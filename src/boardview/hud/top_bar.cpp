/*
 * Fills the bar along the top of the screen with the moves left, the score and its ring, the level
 * number, the targets and the pause button. The constructor reads the model once and keeps no
 * reference to it here; afterwards the show methods bring in the changes. The moves label is also
 * the anchor for the effects around it, even when it is hidden. getTarget() and getMoveCountPos()
 * let other code find a target's icon or the place of the move count.
 */
#include "boardview/hud/top_bar.h"

#include "board/game_model.h"
#include "boardview/hud/digits.h"
#include "boardview/hud/my_progress_bar.h"
#include "boardview/hud/target_sprite.h"
#include "boardview/motion/recipes.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/atlas_label.h"
#include "frame/layout/layout_util.h"
#include "frame/services.h"
#include "player/events/adventure_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/services.h"
#include "res/hud.h"
#include "ui/controls/node_button.h"
#include "ui/services.h"

namespace boardview {
namespace {

using board::MoveChange;

constexpr float kHeight = 150;
constexpr float kMargin = 14;
// From the top left corner.
constexpr Vec2 kRingCentre{50, 31};
// The captions stand clear of the frame along the screen's top edge.
constexpr float kCaptionRow = 25;
constexpr Vec2 kMovesCaption{56, kCaptionRow};
constexpr Vec2 kMoves{56, 64};
constexpr float kScoreLeft = 184;
constexpr float kTargetRow = 70;
constexpr float kTrayLeft = 168;
constexpr float kTrayRightMargin = 88;

constexpr float kWidestTargetPitch = 140;
/// A target's count stands to the right of its icon, so the icon stands this far left of the middle of its room.
constexpr float kIconShift = 17;
constexpr float kCrowdedTargetScale = 0.86F;

/// A stage of the copy challenge and a day of an event stand in for the level.
int shownNumber(const board::GameModel& model) {
    // The copy challenge is tested before the mode, so its stage wins over an event's day.
    player::UserData& profile = ui::services().player.userData;
    if (model.getFacts().copyChallenge) return profile.getCopyInfo().getCurLevel();
    switch (model.getLevelMode()) {
        case board::LevelMode::fish: return profile.getAdvInfo().getCurDay();
        case board::LevelMode::christmas: return profile.getChristmasInfo().getCurDay();
        default: return model.getLevel();
    }
}

}  // namespace

TopBar::TopBar(const board::GameModel& model, std::function<void()> onPause)
    : NineSlice(res::TOPBACKBAR, Size{engine::director().visibleSize().width, kHeight}) {
    initScore(model);
    initMoves(model.getMoveCount());
    initLevelNumber(model);
    initTarget(model);
    auto& pause = add<ui::NodeButton>(std::make_unique<Sprite>(res::PAUSEGREEN), true);
    pause.setTouchEndCallBack(std::move(onPause));
    frame::layoutParentTopRight(pause, -kMargin + 4, -39);
}

void TopBar::initMoves(int moves) {
    frame::layoutParentTopLeft(addSprite(*this, res::PURPLEBARHIGHLIGHT));
    addSprite(*this, res::MOVES, fromTop(kMovesCaption));
    _moveCountLabel = &addNumber(*this, Digits::moves, moves);
    _moveCountLabel->setPosition(fromTop(kMoves));
}

void TopBar::initScore(const board::GameModel& model) {
    // The ring starts empty whatever the score is, while the label below starts at the current
    // score; showScore() moves both.
    _progressBar = &add<MyProgressBar>(model.getLevelConfig().starScore);
    _progressBar->setPosition(fromTop(kRingCentre));
    Sprite& caption = addSprite(*this, res::GREENSCORE, fromTop({kScoreLeft, kCaptionRow}));
    caption.setAnchor(engine::anchor::kLeft);
    _totalScoreCountLabel = &addNumber(*this, Digits::caption, model.getCurScore());
    _totalScoreCountLabel->setAnchor(engine::anchor::kLeft);
    frame::layoutRight(*_totalScoreCountLabel, caption);
}

void TopBar::initLevelNumber(const board::GameModel& model) {
    Node* first = &addSprite(*this, model.getLevelMode() == board::LevelMode::normal ? res::LV : res::ADVENTURE_DAY);
    Node* last = &addNumber(*this, Digits::caption, shownNumber(model));
    // In Japanese the number stands before the caption instead of after it.
    if (frame::services().localization.isJapanese()) std::swap(first, last);
    // The last part is pinned by its right end and the first is set against it, so a longer number
    // grows to the left and stays clear of the margin.
    last->setAnchor(engine::anchor::kRight);
    last->setPosition(fromTop({width() - kMargin, kCaptionRow}));
    frame::layoutLeft(*first, *last);
}

void TopBar::initTarget(const board::GameModel& model) {
    const auto targets = model.getTotalTarget();
    const auto count = static_cast<float>(targets.size());
    const float room = width() - kTrayLeft - kTrayRightMargin;
    // On a bar 750 wide the room is 494. Two targets keep the widest pitch of 140, while four
    // share the room at 123.5. With no targets the quotient is infinite, the minimum gives 140 and
    // the loop does not run.
    const float pitch = std::min(kWidestTargetPitch, room / count);
    // Centres the row in the room: four targets at a pitch of 123.5 put the first icon at 168 +
    // 247 - 185.25 - 17 = 212.75.
    float x = kTrayLeft + room / 2 - pitch * (count - 1) / 2 - kIconShift;
    for (const board::TargetCounter& target : targets) {
        auto& icon = add<TargetSprite>(target.type, target.shown);
        icon.setPosition(fromTop({x, kTargetRow}));
        if (targets.size() > 3) icon.setScale(kCrowdedTargetScale);
        _targets[target.type] = &icon;
        x += pitch;
    }
}

void TopBar::showMoves(int moves, MoveChange change) {
    const Vec2 place = _moveCountLabel->position();
    // The label's visibility records whether the unlimited sign is already there, so the sign is
    // added once. The hidden label goes on taking numbers and giving its position.
    if (change == MoveChange::unlimited && _moveCountLabel->isVisible()) {
        _moveCountLabel->setVisible(false);
        addSprite(*this, res::UNLIMITMOVE, place);
    }
    // A count below 0 is shown as 0.
    setNumber(*_moveCountLabel, std::max(moves, 0));
    _moveCountLabel->run(act::sequence(act::scaleTo(0.06F, 1.2F), act::scaleTo(0.12F, 1)));
    // Any change but a plain one gets the shine; the rising plus five comes on top for one kind.
    if (change != MoveChange::plain) services().armatureManager.playOnce(Obs::moveAdd, place, 1, *this);
    if (change == MoveChange::shineAndPlusFive)
        addSprite(*this, res::PLUS5, place, 1).run(actionModel::getSimpleFadeAndScale());
}

void TopBar::showBonusTime(bool running) {
    // Nothing happens when the effect is already in the wanted state, so a second start adds no
    // twin and a stop without a start has nothing to remove.
    if (running == static_cast<bool>(_moveBackAnimation)) return;
    if (!running) return _moveBackAnimation->removeFromParent();
    _moveBackAnimation = &addChild(ArmatureManager::getArmatureWithNoRecycle(Obs::bonusleft), 1);
    _moveBackAnimation->setPosition(_moveCountLabel->position());
}

void TopBar::showScore(int score) {
    setNumber(*_totalScoreCountLabel, score);
    // The number jumps to the new score at once, while the ring climbs there over the next ticks.
    _progressBar->updateScore(score);
}

Vec2 TopBar::getMoveCountPos() const {
    // In world space, so that callers in other layers can aim at it.
    return _moveCountLabel->worldPosition();
}

TargetSprite* TopBar::getTarget(Obs type) const {
    // A plain lookup, which adds no empty entry for a type that is not a target here; such a type
    // gives null.
    const auto found = _targets.find(type);
    return found == _targets.end() ? nullptr : found->second;
}

}  // namespace boardview
