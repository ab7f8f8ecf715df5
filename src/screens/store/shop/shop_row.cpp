/*
 * Turns a catalogue entry into a `ShopRow` and draws such a row. `diamondRow` and `coinRow` hide
 * what differs between the shops, so `addShopRow` draws both in the same way, and the bonus and
 * the sale percent decide which extra parts appear.
 */
#include "screens/store/shop/shop_row.h"

#include <array>

#include "player/store/catalogue.h"
#include "res/store.h"
#include "ui/kit.h"
#include "ui/kit/money.h"
#include "ui/kit/sparkle.h"

namespace screens {
namespace {

using namespace ui;

// Ordered by pack, so the picture numbers run backwards: pack 1 takes `SHOPDIAMOND5`.
constexpr std::array kDiamondPictures{res::SHOPDIAMOND5, res::SHOPDIAMOND4, res::SHOPDIAMOND3, res::SHOPDIAMOND2,
                                      res::SHOPDIAMOND1};
constexpr std::array kCoinPictures{res::SHOPCOIN5, res::SHOPCOIN4, res::SHOPCOIN3, res::SHOPCOIN2, res::SHOPCOIN1};

constexpr engine::Size kButtonSize{164, 68};
constexpr float kPictureX = -186;
constexpr float kAmountX = -126;
constexpr float kButtonX = 150;
constexpr float kBadgeTilt = 25;

void addAmounts(engine::Node& card, const ShopRow& row) {
    // The text starts at x = -126, so it ends by -14 beside a sale badge, whose centre is at 27,
    // or by 54 without one, still short of the button's left edge at 68.
    const TextLook look = kHeading.left().fitting(row.salePercent ? 112 : 180);
    const float rise = row.bonus > 0 ? 17 : 2;
    addText(card, {kAmountX, rise}, std::to_string(row.amount), look.sized(38).colored(ink::kBrown));
    if (row.bonus > 0) addText(card, {kAmountX, -20}, fmt::format("+{}", row.bonus), look.colored(ink::kRed));
}

void addSaleBadge(engine::Node& card, int percent) {
    engine::Sprite& badge = addPicture(card, {27, 2}, res::EXTRABACK);
    badge.setRotation(-kBadgeTilt);
    // The words are a child of the badge and tilt with it.
    addText(badge, {}, fmt::format("+{}%", percent), kOutlined.sized(21).fitting(badge.width() * 0.8F));
}

}  // namespace

ShopRow diamondRow(int pack, std::optional<int> salePercent) {
    // Packs count from 1 and the arrays from 0; a number outside the range makes `at` throw.
    const player::DiamondPack& config = player::diamondConfig.at(pack - 1);
    return {kDiamondPictures.at(pack - 1), config.num, player::bonusDiamonds(config, salePercent.value_or(0)),
            salePercent, ButtonLook{.text = priceText(config.cost), .size = kButtonSize}};
}

ShopRow coinRow(int pack) {
    const player::CoinPack& config = player::coinConfig.at(pack - 1);
    // No sale percent, so coins never show a badge, and the price is an amount of diamonds instead
    // of a money text.
    return {kCoinPictures.at(pack - 1), config.num, config.plus, std::nullopt,
            ButtonLook{.size = kButtonSize, .price = player::Goods{core::ToolType::diamond, config.cost}}};
}

void addShopRow(engine::Node& parent, engine::Vec2 at, const ShopRow& row, Callback onBuy) {
    engine::Node& card = addCard(parent, at, kShopRowSize);
    engine::Sprite& bubble = addPicture(card, {kPictureX, 2}, res::TOOLARMER, 92);
    addPicture(bubble, {0, 2}, row.picture);
    addShopSparkle(bubble);
    addAmounts(card, row);
    if (row.salePercent) addSaleBadge(card, *row.salePercent);
    addButton(card, {kButtonX, 0}, row.button, std::move(onBuy)).setFuncScaleEnabled(false);
}

}  // namespace screens
