/*
 * Draws the egg shop from the player's EasterInfo record and sells its offers. The constructor
 * builds the fixed parts, and initRedeemInfo() fills the shelves with one tile per offer.
 * _shownOffers is the copy the tiles were drawn from; update() compares it with the record and
 * redraws when they differ. A tap goes through redeemItem(), which lets the record do the purchase
 * and then redraws as well.
 */
#include "screens/events/easter/layer_easter_redeem.h"

#include "player/services.h"
#include "res/board.h"
#include "res/easter.h"
#include "res/map.h"
#include "screens/events/common/event_countdown.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::EasterInfo;

constexpr auto kActivity = player::ActivityType::easterDay;

constexpr engine::Size kPanelSize{570, 800};
constexpr engine::Vec2 kPanelPlace{0, -70};
constexpr engine::Vec2 kHeaderPlace{0, 416};
constexpr engine::Size kFooterCard{246, 96};

constexpr int kColumns = 3;
constexpr engine::Size kTileSize{150, 186};
constexpr engine::Vec2 kFirstTile{-160, 72};
constexpr engine::Vec2 kTilePitch{160, -200};
constexpr engine::Vec2 kPricePlace{0, -61};
constexpr engine::Size kPriceSize{136, 52};

// Numbers start at 1 and fill rows from left to right. Offer 5 has column 4 % 3 = 1 and row 4 / 3
// = 1, which puts it at {-160 + 160, 72 - 200} = {0, -128}.
engine::Vec2 tilePlace(int number) {
    const int column = (number - 1) % kColumns;
    const int row = (number - 1) / kColumns;
    return kFirstTile + engine::Vec2{static_cast<float>(column) * kTilePitch.x, static_cast<float>(row) * kTilePitch.y};
}

}  // namespace

LayerEasterRedeem::LayerEasterRedeem() : _record(services().player.userData.getEasterInfo()) {
    addPicture(*this, kHeaderPlace, res::EASTER_HEADER);
    Panel& panel = placeAt(addPanel(kPanelSize, text(res::text::redeemTitle)), kPanelPlace);
    // The hunt ends kShopOnlyTime before the activity does, so this value turns negative while the
    // shop itself is still open.
    const auto huntTimeLeft = [] { return timeLeftOf(kActivity) - EasterInfo::kShopOnlyTime; };
    addEventCountdown(panel, {0, 312}, huntTimeLeft, [this] {
        if (isCloseEnable()) services().customManager.addLayerEasterHelp();
    });
    _shelves = &addPicture(panel, {0, 50}, res::EASTER_STALL);
    initRedeemInfo();
    addFooter(panel);
    scheduleUpdate();
}

void LayerEasterRedeem::addFooter(Panel& panel) {
    auto& eggs = addCard(panel, {-127, -236}, kFooterCard);
    addPicture(eggs, {-72, 4}, res::MYEGGS, 78);
    addText(eggs, {40, 24}, text(res::text::easter_my_eggs), kBody.sized(20).fitting(140));
    addLiveText(
        eggs, {40, -12}, [this] { return std::to_string(_record.getEggNum()); }, kOutlined.sized(34).fitting(140));

    auto& refresh = addCard(panel, {127, -236}, kFooterCard);
    addText(refresh, {0, 24}, text(res::text::easter_refresh), kBody.sized(20).fitting(220));
    addCountdown(refresh, {6, -14}, [this] { return _record.getRefreshTime(); }, {190, 38});

    addText(panel, {0, -324}, text(res::text::redeemDescrip), kBody.sized(22).within({400, 64}));
}

void LayerEasterRedeem::initRedeemInfo() {
    _shownOffers = _record.getRedeemInfo();
    // The old tiles must go first, or each redraw would stack a new set on top of them. _shelves
    // has to be set before the first call.
    _shelves->removeAllChildren();
    int number = 0;
    for (const EasterInfo::Offer& offer : _shownOffers) addOffer(++number, offer);
}

void LayerEasterRedeem::addOffer(int number, const EasterInfo::Offer& offer) {
    // The handler keeps the number and not the offer, because `offer` refers into _shownOffers,
    // which the next redraw replaces.
    NodeButton& tile = addBlankButton(*_shelves, tilePlace(number), kTileSize, [this, number] { redeemItem(number); });
    tile.setFuncScaleEnabled(false);
    tile.setTouchEffectEnabled(!offer.isBought);
    addPicture(tile, {0, -12}, res::EASTER_NEST);
    engine::Node& goods = addReward(tile, {0, 40}, offer.item().goods, 104);
    if (offer.isBought) {
        addPicture(goods, {36, 32}, res::TICK);
        addText(addPicture(tile, kPricePlace, res::REDEEMED), {}, text(res::text::easter_redeemed),
                kOutlined.sized(22).fitting(100));
    } else {
        addIconCount(addPill(tile, kPricePlace, res::GREENSCALE9, kPriceSize), {0, 3}, res::EGG,
                     std::to_string(offer.item().price), letteringOf(ButtonColor::green, kPriceSize.height));
    }
}

void LayerEasterRedeem::redeemItem(int number) {
    if (!isCloseEnable()) return;
    // Room is checked before the purchase, so a full bag gets its own message and redeemItem() on
    // the record is not reached.
    if (!_record.hasRoomFor(number)) return services().customManager.showTips(text(res::text::bag_full));
    if (!_record.redeemItem(number)) return services().customManager.showTips(text(res::text::redeemTip));
    initRedeemInfo();
}

void LayerEasterRedeem::update(float /*seconds*/) {
    // The test is strict: at exactly 0 seconds the shop stays open, and it closes on the first
    // update with a negative time.
    if (timeLeftOf(kActivity) < 0) {
        closeLayer();
    } else if (_record.getRedeemInfo() != _shownOffers) {
        initRedeemInfo();
    }
}

}  // namespace screens
