/*
 * Sells energy bags of one kind. The minus and plus buttons change _num, the buy button carries
 * the price of that many, and a tap on it pays through player::buyEnergyBags. Success refreshes
 * the diamond counter, closes the popup and sends EVENT_REFRESH_ENERGY, on which LayerEnergy
 * renews its counts. With no room or too few diamonds the popup stays open and keeps the number.
 */
#include "screens/map/energy/layer_energy_buy.h"

#include <algorithm>

#include "player/meta/bag.h"
#include "player/services.h"
#include "res/meta.h"
#include "screens/map/energy/layer_energy.h"
#include "ui/kit.h"
#include "ui/widgets/diamond_counter.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{500, 480};
constexpr engine::Vec2 kBubblePlace{0, 84};
constexpr engine::Vec2 kQuantityPlace{0, -44};
constexpr engine::Vec2 kStepOffset{122, 0};
constexpr engine::Vec2 kBuyPlace{0, -148};
constexpr engine::Vec2 kCounterPlace{-150, 316};

}  // namespace

LayerEnergyBuy::LayerEnergyBuy(core::ToolType bag) : _type(bag) {
    const auto title = bag == core::ToolType::energy30 ? res::text::energy_tip6 : res::text::energy_tip5;
    Panel& panel = addPanel(kPanelSize, text(title));
    addGlow(panel, kBubblePlace, 230);
    addReward(panel, kBubblePlace, player::Goods{bag, 0}, 156);

    engine::Node& plate = addPill(panel, kQuantityPlace, res::PLATE, {160, 52});
    addLiveText(
        plate, {}, [this] { return "×" + std::to_string(_num); }, kOutlined.sized(32).fitting(130));
    addIconButton(panel, kQuantityPlace - kStepOffset, res::ROUND_MINUS, [this] { changeNum(-1); });
    addIconButton(panel, kQuantityPlace + kStepOffset, res::ROUND_PLUS, [this] { changeNum(1); });
    _buyButton = &addButton(panel, kBuyPlace, buyLook(), [this] { buyCallBack(); });
    _curDiamond = &addDiamondCounter(*this, kCounterPlace);
}

// Used for the first look and for each change, so the price follows _type and _num, which must be
// set before the button is made.
ButtonLook LayerEnergyBuy::buyLook() const {
    return {.text = text(res::text::buy),
            .color = ButtonColor::orange,
            .size = kLargeButton,
            .price = player::Goods{core::ToolType::diamond, player::energyBagPrice(_type, _num)}};
}

// The number stops at 0: from 1, two taps on minus give 0 and 0 again. The button is restyled by
// hand because its price is part of its look, while the number's label is given a function that
// reads _num.
void LayerEnergyBuy::changeNum(int delta) {
    _num = std::max(_num + delta, 0);
    restyleButton(*_buyButton, buyLook());
}

void LayerEnergyBuy::buyCallBack() {
    if (!isCloseEnable()) return;  // A second tap during the close must not buy again.
    player::Services& player = services().player;
    // Zero buys nothing and skips the outcomes below, but closes the popup just as a purchase
    // does.
    if (_num > 0) {
        const player::BagPurchase bought = player::buyEnergyBags(player.context, player.userData, _type, _num);
        if (bought == player::BagPurchase::noRoom) return;
        if (bought == player::BagPurchase::diamondsShort)
            return services().customManager.addLayerShop(ShopKind::diamonds);
    }
    _curDiamond->updateData();
    closeLayer();
    services().customManager.sendEvent(EVENT_REFRESH_ENERGY);
}

}  // namespace screens
