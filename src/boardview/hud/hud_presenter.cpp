/*
 * Turns the board's reports into changes on the level's widgets and into pictures that fly to
 * them. A collected thing usually takes two calls: one launches its picture, and a separate one
 * updates the counter, so the flight itself changes no number. The bottle, the ox and the egg
 * counter may be absent, and their updates are then skipped. updateFrame adds what is read at each
 * step: the queued scores and the bottle's level.
 */
#include "boardview/hud/hud_presenter.h"

#include "board/game_model.h"
#include "board/timing.h"
#include "boardview/hud/bottle_sprite.h"
#include "boardview/hud/raging_ox_sprite.h"
#include "boardview/hud/slide_tool_bar.h"
#include "boardview/hud/target_sprite.h"
#include "boardview/hud/tool_sprite.h"
#include "boardview/hud/top_bar.h"
#include "boardview/motion/recipes.h"
#include "boardview/registries/object_manager.h"
#include "boardview/view/logic_layer.h"
#include "engine/scene/sprite.h"
#include "res/board.h"
#include "res/hud.h"
#include "res/ui.h"
#include "ui/kit/icons.h"
#include "ui/kit/placing.h"
#include "ui/services.h"

namespace boardview {
namespace {

using board::Aim;
using core::ToolType;

constexpr float kHopWidth = 30;
constexpr float kHopRise = 20;
constexpr float kBubbleContent = 0.7F;

// Aim::none and Aim::ragingox have no tool in the bar, so they give nullopt.
std::optional<ToolType> toolOf(Aim aim) {
    if (aim == Aim::arrowsetting) return ToolType::arrowsetting;
    if (aim == Aim::forceremove) return ToolType::forceremove;
    return std::nullopt;
}

}  // namespace

// LevelEffects::bonusFlight starts from the arrowsetting offset too, {85, 55}, so a change here
// moves both the icon and that flight.
Vec2 getInitToolOffset(ToolType type) {
    if (type == ToolType::rearrange) return {0, -90};
    return {type == ToolType::arrowsetting ? 85.F : -85.F, 55};
}

void HudPresenter::updateFrame() {
    if (_scores.checkAndShowScore(_hud.layer)) _hud.topBar.showScore(_model.getCurScore());
    if (_hud.bottle) _hud.bottle->setPercent(static_cast<float>(_model.getBottleLevel()));
}

Vec2 HudPresenter::onScreen(board::Point point) const {
    return _view.getLayers().getConvertP(toVec2(point));
}

Sprite& HudPresenter::launch(std::string_view picture, Vec2 from, float scale) {
    Sprite& sprite = addSprite(_hud.layer, picture, from, flightZ);
    sprite.setScale(scale);
    return sprite;
}

Vec2 HudPresenter::nextHop(float rise) {
    // Flips before use, so the first hop goes to -30 and the next to 30. All kinds of flight share
    // this side, not one for each kind.
    _hopsLeft = !_hopsLeft;
    return {_hopsLeft ? -kHopWidth : kHopWidth, rise};
}

void HudPresenter::movesChanged(int moves, board::MoveChange change) {
    _hud.topBar.showMoves(moves, change);
}

void HudPresenter::bonusTimeChanged(bool running) {
    _hud.topBar.showBonusTime(running);
}

void HudPresenter::balloonMovesFly(board::Point from) {
    launch(res::PLUS5, onScreen(from), 1)
        .run(actionModel::getBalloonAdd5Action(nextHop(-kHopRise), _hud.topBar.getMoveCountPos()));
}

void HudPresenter::scored(board::Cell cell, int amount, std::optional<Obs> colour, double delay) {
    // The cell's place is worked out now and copied, so a delayed score appears where the cell was
    // at the time of the call.
    const auto show = [=, this, point = _view.getCellPosition(cell)] {
        _scores.showMatchScore(cell, point, amount, colour);
    };
    if (delay > 0) {
        _hud.layer.run(act::after(static_cast<float>(delay), show));
    } else {
        // Without a delay the score is handed over before this method returns, not through an
        // action.
        show();
    }
}

void HudPresenter::scoreRaised(int score) {
    _hud.topBar.showScore(score);
}

void HudPresenter::targetFlies(Obs type, board::Point from, double delay) {
    const TargetSprite* target = _hud.topBar.getTarget(type);
    // A type that the level doesn't count has no icon to fly to, so nothing is launched.
    if (!target) return;
    Sprite& icon = ObjectManager::addIcon(_hud.layer, type, onScreen(from), flightZ);
    const auto wait = static_cast<float>(delay);
    if (type == Obs::carrot) {
        playSound(AudioType::carrot);
        // A carrot drops without a hop, so it leaves the side of the next flight unchanged.
        return icon.run(actionModel::dropToTarget(wait, target->worldPosition()));
    }
    const Action flight = actionModel::flyToTarget(nextHop(-kHopRise), wait, target->worldPosition());
    if (type != Obs::hamster) return icon.run(flight);
    // Hidden until kHamsterTargetWait is over. The flight's own wait comes after that, on top of
    // it.
    icon.setVisible(false);
    icon.run(act::sequence(act::delay(board::timing::kHamsterTargetWait), act::show(), flight));
}

void HudPresenter::targetChanged(const board::TargetCounter& target, bool byFlight) {
    TargetSprite* icon = _hud.topBar.getTarget(target.type);
    if (!icon) return;
    // A target that counts down gets its check mark at zero, while one that counts up shows its
    // number even then.
    if (target.shown > 0 || target.countsUp()) {
        icon->showNumber(target.shown);
    } else {
        icon->showCheck();
    }
    if (byFlight) icon->play();
}

void HudPresenter::gaugeItemFlies(Obs type, board::Point from, double delay) {
    // The hop is taken inside each branch, so an item whose gauge is absent neither flies nor uses
    // up a side.
    if (type == Obs::ox && _hud.ox) {
        launch(res::ICONOX, onScreen(from), 0)
            .run(actionModel::getRagingOxFlyAction(nextHop(kHopRise), static_cast<float>(delay), _hud.ox->position()));
    } else if (type == Obs::egg && _hud.eggs) {
        launch(res::EGG, onScreen(from), 0)
            .run(actionModel::getEasterEggFlyAction(nextHop(-kHopRise), _hud.eggs->position()));
    }
}

void HudPresenter::eggArrived(int eggs) {
    if (!_hud.eggs) return;
    _hud.eggs->showNumber(eggs);
    _hud.eggs->play();
}

void HudPresenter::oxArrived(double percent) {
    if (_hud.ox) _hud.ox->play(static_cast<float>(percent));
}

void HudPresenter::oxCalmed() {
    if (_hud.ox) _hud.ox->beNormal();
}

void HudPresenter::dropFlies(board::Point from) {
    if (!_hud.bottle) return;
    // Drawn separately for x and y, so drops from the same point spread out and don't lie on one
    // another.
    const auto stray = [] { return ui::services().random.real(-23, -12); };
    launch(res::DROP, onScreen(from) + Vec2{stray(), stray()}, 0)
        .run(actionModel::dropMoveToFishBottleAnimation(_hud.bottle->position()));
}

void HudPresenter::bottleFilled() {
    if (_hud.bottle) _hud.bottle->playShine();
}

void HudPresenter::bottlePoured() {
    if (_hud.bottle) _hud.bottle->clear();
}

void HudPresenter::initToolFlies(ToolType type) {
    const Vec2 start = _hud.middle() + getInitToolOffset(type);
    // The extra moves fly to the move counter and a rearrange flies to its slot if the bar has
    // one. Otherwise the destination is the start, so the bubble stays in place.
    Vec2 destination = type == ToolType::moveadd5 ? _hud.topBar.getMoveCountPos() : start;
    const ToolSprite* slot = _hud.toolBar.getToolByType(type);
    if (type == ToolType::rearrange && slot) destination = slot->worldPosition();
    Sprite& bubble = launch(res::TOOLARMER, start, 0);
    // Lets the glow and the picture fade along with the bubble, as both are its children. For a
    // bubble 100 wide they are 200 and 70 wide, with the glow behind.
    bubble.setCascadeOpacity(true);
    ui::addGlow(bubble, {}, 2 * bubble.width()).setZOrder(-1);
    ui::addPicture(bubble, {}, ToolSprite::pictureOf(type), kBubbleContent * bubble.width());
    bubble.run(actionModel::getToolFlyBy(destination));
}

void HudPresenter::initToolArrived(ToolType type) {
    ToolSprite* slot = _hud.toolBar.getToolByType(type);
    // The same condition as in initToolFlies, so the slot is credited just for the booster that
    // flew to it.
    if (type == ToolType::rearrange && slot) slot->setFree(1);
}

void HudPresenter::aimChanged(Aim aim) {
    const bool aiming = aim != Aim::none;
    _hud.toolBar.useTool(aiming, toolOf(aim));
    if (_hud.ox) _hud.ox->finishOperation(aim != Aim::ragingox);
    // Passing from one aim straight to another stops here, after the bar and the ox have been
    // told. Going on would add the grey twice and save the raised z order as the resting one.
    if (std::exchange(_isAiming, aiming) == aiming) return;
    _view.setBackPictureVisible(!aiming);
    if (aiming) {
        ui::services().customManager.addToolGray();
        // Must be read before the view is raised to the HUD layer's order, as this value is what
        // puts it back when the aiming ends.
        _restingViewZ = _view.zOrder();
        _view.setZOrder(_hud.layer.zOrder());
    } else {
        ui::services().customManager.removeToolGray();
        _view.setZOrder(_restingViewZ);
    }
}

}  // namespace boardview
