/*
 * Builds either of the two shops in one popup, chosen once in the constructor. Both put the same
 * number of rows into a list from `addShelves`, which sizes the panel to fit; the diamond shop
 * also asks for room for the carousel above and the ad-free sign below. Each row's button leads to
 * `buyDiamonds` or `buyCoins` with the number of its pack.
 */
#include "screens/store/shop/layer_shop.h"

#include "player/services.h"
#include "res/store.h"
#include "screens/store/shop/shop_posters.h"
#include "screens/store/shop/shop_row.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::kShopRows;

constexpr float kPanelWidth = 570;
constexpr float kRowPitch = kShopRowSize.height + 2;
constexpr engine::Size kListSize{kShopRowSize.width + 18, kShopRows* kRowPitch + 16};
/// Around the list, within the panel's free room.
constexpr float kListMargin = 14;
constexpr float kCarouselRoom = PosterSprite::kSize.height + 12;
constexpr float kAdFreeRoom = 58;

/// The cheapest pack, which has the highest number, is at the top.
engine::Vec2 rowPlace(int pack) {
    // Centres the rows around 0. With five rows and a pitch of 106 + 2 = 108, pack 1 lies at -216,
    // pack 3 at 0 and pack 5 at 216.
    return {0, static_cast<float>(2 * pack - 1 - kShopRows) * kRowPitch / 2};
}

void addAdFreeSign(Panel& panel) {
    engine::Node& sign = addGroup(panel, {0, panel.bottom() + kAdFreeRoom / 2 + 8});
    addPicture(sign, {}, res::AD_FREE, 66);
    addText(sign, {}, text(res::text::shop_ad_free), kHeading.sized(23).fitting(400));
    arrangeRow(sign, 6);
}

}  // namespace

LayerShop::LayerShop(ShopKind kind) {
    kind == ShopKind::diamonds ? buildDiamondShop() : buildCoinShop();
}

void LayerShop::buildDiamondShop() {
    setTag(frame::LayerTag::layerDiamondShop);
    const player::Services& player = services().player;
    std::vector<ShopPoster> posters = makeShopPosters();
    const bool seesAds = !player.userData.purchases.hasPurchased();
    // Empty outside a sale, which leaves the rows without a badge and without the sale's extra
    // diamonds.
    const auto salePercent =
        player.calendar.isInDiscount() ? std::optional(player.calendar.getExtraValue()) : std::nullopt;

    const auto [panel, list] = addShelves(posters.empty() ? 0 : kCarouselRoom, seesAds ? kAdFreeRoom : 0);
    for (int pack = 1; pack <= kShopRows; ++pack) {
        addShopRow(list, rowPlace(pack), diamondRow(pack, salePercent), [this, pack] { buyDiamonds(pack); });
    }
    // `PosterSprite` needs at least one poster, so with none there is neither a carousel nor room
    // kept for it.
    if (!posters.empty()) placeAt(panel.add<PosterSprite>(std::move(posters)), {0, panel.top() - kCarouselRoom / 2});
    if (seesAds) addAdFreeSign(panel);
}

void LayerShop::buildCoinShop() {
    setTag(frame::LayerTag::layerCoinShop);
    engine::Node& list = addShelves(0, 0).second;
    for (int pack = 1; pack <= kShopRows; ++pack) {
        addShopRow(list, rowPlace(pack), coinRow(pack), [this, pack] { buyCoins(pack); });
    }
}

std::pair<Panel&, engine::Node&> LayerShop::addShelves(float above, float below) {
    const float room = above + kListSize.height + below + 2 * kListMargin;
    Panel& panel = addPanel({kPanelWidth, Panel::kTitleDepth + room + Panel::kRim}, text(res::text::shop));
    // The list is placed from the bottom up: with the ad-free sign below it, its centre is 14 + 58
    // + 556 / 2 = 350 above the panel's bottom.
    return {panel, addInset(panel, {0, panel.bottom() + kListMargin + below + kListSize.height / 2}, kListSize)};
}

void LayerShop::buyDiamonds(int pack) {
    if (isCloseEnable() && services().player.iapManager.buyDiamonds(pack)) closeLayer();
}

void LayerShop::buyCoins(int pack) {
    if (!isCloseEnable()) return;
    const player::BagPurchase bought = services().player.marketModel.buyCoins(pack);
    if (bought == player::BagPurchase::bought) closeLayer();
    // The diamond shop is asked for while this one stays open, since only a completed purchase
    // closes it here. Other results change nothing.
    if (bought == player::BagPurchase::diamondsShort) services().customManager.addLayerShop(ShopKind::diamonds);
}

void LayerShop::onExit() {
    services().player.eventTracker.setPopSaleEnable(false);
    PopLayer::onExit();
}

}  // namespace screens
