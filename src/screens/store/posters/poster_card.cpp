/*
 * Builds a poster on top of one picture. The constructor sets the title and the close button, and
 * the owner then calls the `add` methods for the parts it wants. The depths and rises are turned
 * into offsets from the picture's centre, so a part keeps its distance from the top or bottom edge
 * when pictures differ in height.
 */
#include "screens/store/posters/poster_card.h"

#include "player/services.h"
#include "res/store.h"
#include "ui/kit.h"
#include "ui/kit/money.h"
#include "ui/kit/sparkle.h"

namespace screens {
namespace {

using namespace ui;

/// Below the picture's top edge.
constexpr float kTitleDepth = 41;
constexpr float kCloseDepth = 62;
constexpr float kPlateDepth = 474;
constexpr float kTrayDepth = 558;
constexpr float kHelpDepth = 542;
/// Above its bottom edge.
constexpr float kListPriceRise = 152;
constexpr float kButtonRise = 88;

constexpr engine::Size kTraySize{484, 148};
constexpr engine::Size kHelpSize{484, 124};
constexpr engine::Size kPlateSize{240, 42};
constexpr engine::Size kButtonSize{246, 90};
constexpr float kBubbleSide = 96;
constexpr float kPlusSide = 26;
constexpr engine::Vec2 kBadgeFromButton{186, 14};
constexpr float kBadgeTilt = 12;
constexpr float kCloseFromRight = 32;

}  // namespace

PosterCard::PosterCard(std::string_view picture, std::string_view title, Callback onClose) : Sprite(picture) {
    addText(*this, belowTop(kTitleDepth), title, kOutlined.sized(38).fitting(330));
    addPosterClose(*this, kCloseDepth, std::move(onClose));
}

void PosterCard::addGoods(const player::Rewards& goods, std::optional<core::Seconds> unlimitedEnergy) {
    engine::Node& row = addGroup(addCard(*this, belowTop(kTrayDepth), kTraySize), {0, 2});
    // The row, once it has a plus sign for what comes next.
    const auto afterPlus = [&row]() -> engine::Node& {
        // The first item finds an empty row and gets no sign, so three goods end up as good, plus,
        // good, plus, good.
        if (row.childCount() > 0) addPicture(row, {}, res::NEWYEARPLUS, kPlusSide);
        return row;
    };
    for (const player::Reward& reward : goods) addShopSparkle(addReward(afterPlus(), {}, reward, kBubbleSide));
    if (unlimitedEnergy) addShopSparkle(addUnlimitedEnergy(afterPlus(), {}, *unlimitedEnergy, kBubbleSide));
    // The items were all added at the same point, so they have to be arranged before the row has a
    // width. That width is then held to 484 - 28 = 456, which keeps a long row inside the tray.
    shrinkToWidth(row, arrangeRow(row, 0), kTraySize.width - 28);
}

void PosterCard::addHelp(std::string_view words) {
    addText(addCard(*this, belowTop(kHelpDepth), kHelpSize), {0, 3}, words, kBody.sized(24).within({456, 96}));
}

void PosterCard::addCountdown(std::function<core::Seconds()> remaining, CountdownForm form) {
    ui::addCountdown(*this, belowTop(kPlateDepth), std::move(remaining), kPlateSize, form);
}

void PosterCard::addCaption(std::string_view words) {
    engine::Node& plate = addPill(*this, belowTop(kPlateDepth), res::PLATE, kPlateSize);
    addText(plate, {}, words, kOutlined.sized(24).fitting(kPlateSize.width - 30));
}

void PosterCard::addListPrice(player::Cents price) {
    addText(*this, aboveBottom(kListPriceRise), priceText(price), kOutlined.sized(29));
    addPicture(*this, aboveBottom(kListPriceRise), res::THANKSLINE);
}

void PosterCard::addMainButton(std::string words, ButtonColor color, Callback onTap) {
    addButton(*this, aboveBottom(kButtonRise), {std::move(words), color, kButtonSize}, std::move(onTap));
}

void PosterCard::addBadge(std::string_view payerBadge) {
    // With the default empty `payerBadge`, a player who has paid gets no picture at all.
    const std::string_view badge = services().player.userData.purchases.hasPurchased() ? payerBadge : res::AD_FREE;
    if (!badge.empty()) addPicture(*this, aboveBottom(kButtonRise) + kBadgeFromButton, badge).setRotation(kBadgeTilt);
}

void addPosterClose(engine::Node& picture, float depth, Callback onClose) {
    // Half the picture's size leads from its centre to the top right corner, and the subtraction
    // steps back inside: in a picture 600 wide, x is 300 - 32 = 268.
    const engine::Vec2 at = picture.contentSize().center() - engine::Vec2{kCloseFromRight, depth};
    NodeButton& close = addIconButton(picture, at, res::STARTCLOSE, std::move(onClose));
    close.setButtonExtended(true);
    close.setSwallow(true);
}

}  // namespace screens
