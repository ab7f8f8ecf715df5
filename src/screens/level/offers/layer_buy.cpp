/*
 * Sells a pack of one booster for diamonds. The create function looks up the price first and makes
 * no popup without one. A purchase that succeeds closes the popup, and the level hears of it only
 * when the popup leaves the scene.
 */
#include "screens/level/offers/layer_buy.h"

#include <algorithm>
#include <utility>

#include "player/services.h"
#include "screens/level/offers/booster_texts.h"
#include "ui/kit.h"
#include "ui/widgets/diamond_counter.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{554, 320};
constexpr engine::Vec2 kBubblePlace{-150, -10};
constexpr engine::Vec2 kCounterPlace{-170, 236};

}  // namespace

std::unique_ptr<LayerBuy> LayerBuy::create(core::ToolType booster) {
    const auto price = player::BoosterOffer::priceOf(booster);
    return price ? std::make_unique<LayerBuy>(booster, *price) : nullptr;
}

LayerBuy::LayerBuy(core::ToolType booster, int price)
    : _offer(services().player.context, services().player.userData, booster) {
    setTag(frame::LayerTag::layerBuy);
    setContentSize(kPanelSize);
    muteEntrance();

    // The row found is used directly, so a booster that gets a price also needs a row in
    // kBoosterTexts.
    const BoosterTexts& texts = *std::ranges::find(kBoosterTexts, booster, &BoosterTexts::booster);
    Panel& panel = addPanel(kPanelSize, text(texts.name));
    setBouncingPart(panel);
    addGlow(panel, kBubblePlace, 220);
    addReward(panel, kBubblePlace, player::Goods{booster, player::BoosterOffer::kCount}, 144);
    addText(panel, {88, 42}, text(texts.description), kBody.sized(24).within({300, 90}));
    const ButtonLook look{.text = text(res::text::buy),
                          .color = ButtonColor::orange,
                          .size = {260, 78},
                          .price = player::Goods{core::ToolType::diamond, price}};
    addButton(panel, {88, -66}, look, [this] { Buy(); }).popIn(0.2F);
    addDiamondCounter(*this, kCounterPlace);
}

void LayerBuy::Buy() {
    // Nothing is sold while the popup may not close, since a purchase has to be able to close it.
    if (!isCloseEnable()) return;
    const player::BagPurchase bought = _offer.buy();
    if (bought == player::BagPurchase::bought) {
        _hasBought = true;
        closeLayer();
    }
    // The popup stays open under the shop, so the player can try again with more diamonds.
    if (bought == player::BagPurchase::diamondsShort) services().customManager.addLayerShop(ShopKind::diamonds);
}

void LayerBuy::onExit() {
    // The exchange clears the mark as it reads it, so one purchase sends one signal, and leaving
    // without a purchase sends none.
    if (std::exchange(_hasBought, false)) services().customManager.endBuyResumeCounting();
    PopLayer::onExit();
}

}  // namespace screens
