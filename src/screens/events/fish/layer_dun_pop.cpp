/*
 * Offers ways to get more fish plays, as two cards side by side. The constructor picks the left
 * card, playing or sharing, from today's count of levels, and the right card sells a play for
 * diamonds. The touch methods act on the shared AdventureInfo record and close the popup.
 * CloseFunc() then tells the event screen to redraw its Play button and, if _isLeaving is set,
 * closes that screen too.
 */
#include "screens/events/fish/layer_dun_pop.h"

#include <fmt/core.h>

#include "frame/constants/event_names.h"
#include "player/events/adventure_info.h"
#include "player/services.h"
#include "res/board.h"
#include "res/events.h"
#include "res/fish.h"
#include "res/map.h"
#include "screens/events/common/sliding_screen.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::AdventureInfo;

constexpr engine::Size kPanelSize{580, 500};
constexpr engine::Size kCardSize{250, 330};
constexpr float kCardsApart = 266;
constexpr float kCardsY = 18;
constexpr float kWordsY = 116;
constexpr engine::Size kWordsRoom{220, 70};
constexpr float kPictureY = 4;
constexpr float kPictureSide = 110;
constexpr float kProgressY = -62;
constexpr float kHelpX = 62;
constexpr float kCaptionY = -110;
constexpr float kButtonY = -188;
constexpr engine::Size kButtonSize{220, 74};

AdventureInfo& record() {
    return services().player.userData.getAdvInfo();
}

void addWords(engine::Node& card, std::string_view key) {
    addText(card, {0, kWordsY}, text(key), kBody.sized(18).within(kWordsRoom));
}

void addCaption(engine::Node& card, std::string_view key) {
    addText(card, {0, kCaptionY}, text(key), kHeading.sized(22).fitting(kCardSize.width - 30));
}

}  // namespace

LayerDunPop::LayerDunPop() {
    Panel& panel = addPanel(kPanelSize, text(res::text::more_chances));
    auto& left = addCard(panel, {-kCardsApart / 2, kCardsY}, kCardSize);
    auto& right = addCard(panel, {kCardsApart / 2, kCardsY}, kCardSize);
    // The choice is made once, when the popup is built. With three levels needed, a count of 2
    // still gives the play card, with "2/3" on it, and a count of 3 gives the share card.
    record().getOneDayPlay() < AdventureInfo::kLevelsForFreePlays ? addPlayWay(left) : addShareWay(left);
    addBuyWay(right);
}

void LayerDunPop::addPlayWay(engine::Node& card) {
    addWords(card, res::text::play_descrip);
    auto& level = addPicture(card, {0, kPictureY}, res::BLUELEVEL, kPictureSide);
    addPicture(level, {0, 4}, res::DUNGEONSQ, kPictureSide * 0.62F);
    const auto progress = fmt::format("{}/{}", record().getOneDayPlay(), AdventureInfo::kLevelsForFreePlays);
    addText(card, {0, kProgressY}, progress, kOutlined.sized(24));
    addIconButton(
        card, {kHelpX, kProgressY}, res::HELP,
        [] { services().customManager.addLayerSendTip(text(res::text::normal_tip)); }, 40);
    addCaption(card, res::text::adv_tip_1);
    addButton(card, {0, kButtonY}, {.text = text(res::text::play_now), .color = ButtonColor::blue, .size = kButtonSize},
              [this] { touchPlayNow(); });
}

void LayerDunPop::addShareWay(engine::Node& card) {
    addWords(card, res::text::share_descrip);
    addPicture(card, {0, kPictureY}, res::DUNGEONSFB, kPictureSide);
    addCaption(card, res::text::adv_tip_2);
    NodeButton& share =
        addButton(card, {0, kButtonY}, {.text = text(res::text::share), .size = kButtonSize}, [this] { touchShare(); });
    // The button stays visible but disabled after a share; touchShare() tests the same condition
    // again.
    if (record().hasShared()) share.disable();
}

void LayerDunPop::addBuyWay(engine::Node& card) {
    addWords(card, res::text::buy_descrip);
    addPicture(card, {0, kPictureY}, res::FISH, kPictureSide);
    addCaption(card, res::text::adv_tip_2);
    // The price comes from the same getDiamondCost() that the event screen shows on its Play
    // button.
    const player::Goods price{core::ToolType::diamond, AdventureInfo::getDiamondCost()};
    addButton(card, {0, kButtonY}, {.color = ButtonColor::orange, .size = kButtonSize, .price = price},
              [this] { touchBuy(); });
}

void LayerDunPop::touchPlayNow() {
    _isLeaving = closeLayer();
}

void LayerDunPop::touchShare() {
    // Sharing starts only if this tap really closes the popup; the order also keeps the popup open
    // when the player has already shared.
    if (record().hasShared() || !closeLayer()) return;
    services().player.facebookManager.shareGame(board::LevelMode::fish);
}

void LayerDunPop::touchBuy() {
    if (!isCloseEnable()) return;
    CustomManager& hub = services().customManager;
    // The levels are checked before the payment, so no diamonds go on a play that has no level to
    // start.
    if (!record().getGroupLevel()) return hub.showTips(text(res::text::event_no_level));
    // When the payment fails, the shop opens and this popup is not closed, so the player can try
    // again afterwards.
    if (!record().buyDiamond()) return hub.addLayerShop(ShopKind::diamonds);
    // The play is added only after buyDiamond() has succeeded, and before closing, so the redraw
    // sent from CloseFunc() already counts it.
    record().addPlayTime(1);
    closeLayer();
}

void LayerDunPop::CloseFunc() {
    PopLayer::CloseFunc();
    CustomManager& hub = services().customManager;
    // LayerDungeons answers this event with showPlays(). It is sent on every way of closing,
    // whether or not a play was gained.
    hub.sendEvent(frame::EVENT_RECREATE_BUTTON);
    if (!_isLeaving) return;
    // The event screen is looked up by its tag and may not be there, hence the test of the
    // pointer.
    if (auto* screen = hub.getLayerByTag<SlidingScreen>(frame::LayerTag::layerDungeons)) screen->closeLayer();
}

}  // namespace screens
