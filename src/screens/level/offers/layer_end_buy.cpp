/*
 * Offers to go on, to skip or to give up when a level has stopped. The buttons only take the
 * payment and note an outcome, and CloseFunc then applies that outcome to the level. Closing
 * without a payment leaves the outcome at giving up. When a payment fails, the diamond shop opens
 * and this popup stays, and the resume event later rebuilds the buy button from what the player
 * then owns.
 */
#include "screens/level/offers/layer_end_buy.h"

#include "board/game_model.h"
#include "board/level/level_manager.h"
#include "engine/animation/animation.h"
#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/amounts.h"
#include "player/services.h"
#include "res/board.h"
#include "res/level.h"
#include "ui/kit.h"
#include "ui/widgets/circle_sprite.h"

namespace screens {
namespace {

using namespace ui;
using core::ToolType;

constexpr engine::Size kPanelSize{566, 470};
constexpr engine::Size kUntitledSize{566, 440};
constexpr engine::Size kPleaSize{486, 210};
constexpr engine::Vec2 kFigurePlace{-146, 2};
constexpr float kDeerScale = 0.6F;
constexpr engine::Vec2 kWordsPlace{84, 2};
constexpr TextLook kWordsLook = kBody.sized(28).within({290, 170});
/// Both above the panel's bottom.
constexpr float kPleaRise = 262;
constexpr float kButtonsRise = 90;
constexpr float kButtonHeight = 84;
constexpr engine::Vec2 kPricePlace{0, -52};

}  // namespace

LayerEndBuy::LayerEndBuy(board::GameModel& level)
    : _level(level), _offer(services().player.context, services().player.userData, level.getLevelMode()) {
    setTag(frame::LayerTag::layerEndBuy);
    const Skin skin = skinOf(board::isDifficultLevel(level.getLevel()));
    _back = isChristmas() ? &addPanel(kUntitledSize, "") : &addPanel(kPanelSize, text(res::text::move_ran_out), {skin});
    addPlea(skin);
    if (_offer.canSkip()) createSkipBtn();
    createBuyBtn();
    // The entrance is started here and not in createBuyBtn, so a button that is rebuilt later
    // appears at once.
    _buyBtn->popIn(0.2F);
    keep(engine::events().on(frame::EVENT_ENDBUY_RESUME, [this] { createBuyBtn(); }));
}

bool LayerEndBuy::isChristmas() const {
    return _level.getLevelMode() == board::LevelMode::christmas;
}

void LayerEndBuy::addPlea(Skin skin) {
    auto& inset = addInset(*_back, {0, _back->bottom() + kPleaRise}, kPleaSize, skin);
    auto& figure = inset.add<engine::Animation>(isChristmas() ? res::anim::lu_guochang : res::anim::zhu_JM);
    placeAt(figure, kFigurePlace).play("play");
    if (isChristmas()) figure.setScale(kDeerScale);
    addText(inset, kWordsPlace, text(isChristmas() ? res::text::endbuy_christmas : res::text::endbuy_help), kWordsLook);
}

void LayerEndBuy::createSkipBtn() {
    const ButtonLook look{text(res::text::endbuy_skip), ButtonColor::blue, {206, kButtonHeight}, res::STARYELLOW};
    NodeButton& button = addButton(*_back, {-140, _back->bottom() + kButtonsRise}, look, [this] { touchSkip(); });
    addPrice(button, kPricePlace, {ToolType::diamond, player::MovesOffer::kSkipPrice});
    button.popIn(0.1F);
}

// Also runs on the resume event, so the old button goes first. The new one shows a badge with the
// count if boosters are owned, and otherwise the price in diamonds.
void LayerEndBuy::createBuyBtn() {
    if (_buyBtn) _buyBtn->removeFromParent();
    const ButtonLook look{.text = text(isChristmas() ? res::text::buy : res::text::endbuy_use),
                          .size = {268, kButtonHeight},
                          .icon = isChristmas() ? res::HAT : res::MOVEADD5};
    // Beside the skip button, which spans -243 to -37, this one spans -26 to 242. Without a skip
    // it takes the middle.
    _buyBtn = &addButton(*_back, {_offer.canSkip() ? 108.F : 0.F, _back->bottom() + kButtonsRise}, look,
                         [this] { touchFunc(); });
    if (const int owned = _offer.ownedBoosters(); owned > 0) {
        placeAt(_buyBtn->add<CircleSprite>(player::shownCount(owned)), {-112, 30});
    } else {
        addPrice(*_buyBtn, kPricePlace, {ToolType::diamond, _offer.price()});
    }
}

void LayerEndBuy::touchSkip() {
    if (!isCloseEnable()) return;
    // The result is empty when the skip was not paid for, and then the shop opens. A paid result
    // is stored before the popup closes, and so before CloseFunc ends the level.
    if (auto paid = _offer.payForSkip(_level.getResult())) {
        services().player.paidResult = *paid;
        return closeWith(Outcome::skip);
    }
    services().customManager.addLayerShop(ShopKind::diamonds);
}

void LayerEndBuy::touchFunc() {
    // A tap is dropped while the popup may not close, before anything is paid, because the payment
    // takes effect only through closing.
    if (!isCloseEnable()) return;
    if (_offer.payToGoOn()) return closeWith(Outcome::goOn);
    // Set before the shop opens and cleared in onExit, so that the mark does not outlast this
    // popup.
    services().player.marketModel.setEndBuy(true);
    services().customManager.addLayerShop(ShopKind::diamonds);
}

void LayerEndBuy::closeWith(Outcome outcome) {
    // Must be noted by the time CloseFunc runs, which otherwise takes the popup as given up.
    _outcome = outcome;
    closeLayer();
}

void LayerEndBuy::CloseFunc() {
    if (_outcome != Outcome::goOn) {
        // Set in both cases, to false for giving up, and before the level is made to end.
        _level.setLevelSkipped(_outcome == Outcome::skip);
        _level.forceEndGame();
    } else if (isChristmas()) {
        // Going on at Christmas starts the deer's board again and adds no moves.
        _level.restartDeer();
    } else {
        // The payment was made in touchFunc; the moves are used only now that the popup is
        // closing.
        _offer.useMoves();
        _level.buyMoveFinish();
    }
    // The base comes last, so the level and the offer are dealt with while the popup is still in
    // place.
    PopLayer::CloseFunc();
}

void LayerEndBuy::onExit() {
    services().player.marketModel.setEndBuy(false);
    PopLayer::onExit();
}

}  // namespace screens
