/*
 * Puts together the fish adventure's event screen: countdown, daily and weekly prize panels, Play
 * button and ranking, all fed by one AdventureInfo record. onEnter() subscribes to two events, one
 * redrawing the ranking and the other the Play button, so popups and the record need no pointer to
 * this screen. update() watches the remaining time and closes the screen when the period is over.
 * touchPlay() decides between starting a level, offering more plays and opening the shop.
 */
#include "screens/events/fish/layer_dungeons.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/level/level_manager.h"
#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/events/adventure_info.h"
#include "player/services.h"
#include "res/board.h"
#include "res/events.h"
#include "res/fish.h"
#include "screens/events/common/event_countdown.h"
#include "screens/events/common/play_button.h"
#include "screens/events/common/ranking_list.h"
#include "screens/events/fish/chest_panel.h"
#include "screens/events/fish/daily_panel.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr float kTitleY = 444;
constexpr engine::Vec2 kTitleFish{-232, 452};
constexpr float kCountdownY = 372;
constexpr float kPanelsY = 190;
constexpr float kPanelsApart = 282;
constexpr float kPlayY = -14;
constexpr float kRankingTitleY = -94;
constexpr float kRankingTop = -116;
constexpr engine::Size kRankingSize{560, 368};
/// The share of a high screen's spare height by which the title moves up, and by which the ranking grows.
constexpr float kRise = 0.2F;
constexpr float kGrowth = 0.5F;
/// A player among the first two, or in a short list, sees the list from its top.
constexpr int kRanksAlwaysInView = 2;
constexpr int kShortList = 5;

}  // namespace

// Seconds are shown only below two full days. 183900 s gives "2d3h5m", while 100000 s, a single
// full day, gives "27h46m40s" with the day counted into the hours. Zero and negative times give
// the expired text.
std::string fishTimeText(core::Seconds remaining) {
    using namespace core;
    if (remaining <= 0) return text(res::text::event_expire);
    const Seconds days = remaining / kDay;
    const Seconds minutes = remaining % kHour / kMinute;
    const std::string time = days > 1 ? fmt::format("{}d{}h{}m", days, remaining % kDay / kHour, minutes)
                                      : fmt::format("{}h{}m{}s", remaining / kHour, minutes, remaining % kMinute);
    return text(res::text::ends_in, time);
}

LayerDungeons::LayerDungeons()
    : SlidingScreen(res::DUNGEONSBACKGROUND), _record(services().player.userData.getAdvInfo()) {
    setTag(frame::LayerTag::layerDungeons);
    // With 100 units of spare height the title, its fish and the countdown move up by 20; the
    // panels and the Play button keep their places.
    const float rise = spareHeight() * kRise;
    addPicture(*this, kTitleFish + engine::Vec2{0, rise}, res::DUNGEONDECFISH).setRotation(-12);
    addPicture(*this, {0, kTitleY + rise}, res::DUNGEONSTITLE);
    addCountdownPlate(
        *this, {0, kCountdownY + rise}, [this] { return fishTimeText(_record.getRemainTime()); },
        [this] {
            if (isCloseEnable()) services().customManager.addLayerDunDes();
        });

    add<DailyPanel>(_record).setPosition(contentSize().center() + engine::Vec2{-kPanelsApart / 2, kPanelsY});
    add<ChestPanel>(_record).setPosition(contentSize().center() + engine::Vec2{kPanelsApart / 2, kPanelsY});

    _play = &placeAt(add<EventPlayButton>(ButtonColor::green, [this] { touchPlay(); }), {0, kPlayY});
    showPlays();

    addText(*this, {0, kRankingTitleY}, text(res::text::fish_ranking), kOutlined.sized(30).fitting(420));
    const engine::Size size{kRankingSize.width, kRankingSize.height + spareHeight() * kGrowth};
    // Half the height is subtracted to keep the top edge at kRankingTop however tall the list is.
    // With 100 spare units the list is 418 high and its centre lies at -116 - 209 = -325.
    _ranking = &placeAt(add<RankingList>(size, res::FISH), {0, kRankingTop - size.height / 2});
    showRanking();
}

void LayerDungeons::onEnter() {
    SlidingScreen::onEnter();
    engine::Events& events = engine::events();
    keepUntilExit(events.on(frame::EVENT_REFRESH_DUNGEON, [this] { showRanking(); }));
    keepUntilExit(events.on(frame::EVENT_RECREATE_BUTTON, [this] { showPlays(); }));
    scheduleUpdate();
    // Called after the handlers are registered, so a refresh event that follows finds
    // showRanking() listening.
    _record.getScoreBoard();
}

void LayerDungeons::update(float /*seconds*/) {
    if (_record.getRemainTime() < 0) {
        closeLayer();
        // validTime() is skipped once the period has run out; at exactly 0 seconds it still runs.
        return;
    }
    _record.validTime();
}

void LayerDungeons::showPlays() {
    const int plays = _record.getPlayTime();
    // A count of 0 is shown while the popup for more plays is on offer; the diamond price appears
    // only when neither plays nor that popup remain.
    if (plays > 0 || _record.isDunPopShow()) {
        _play->showPlays(plays);
    } else {
        _play->showPrice(player::AdventureInfo::getDiamondCost());
    }
}

void LayerDungeons::touchPlay() {
    if (!isCloseEnable()) return;
    CustomManager& hub = services().customManager;
    // Nothing is spent on a period whose levels cannot be loaded.
    if (!_record.getGroupLevel()) return hub.showTips(text(res::text::event_no_level));
    // This mirrors showPlays(): a button that shows 0 plays leads to the popup, and one that shows
    // a price goes on to startPlay().
    if (_record.getPlayTime() == 0 && _record.isDunPopShow()) return hub.addLayerDunPop();
    switch (_record.startPlay()) {
        case player::PlayStart::started: return startLevel(board::kFirstFishLevel);
        case player::PlayStart::needDiamonds: return hub.addLayerShop(ShopKind::diamonds);
        case player::PlayStart::noLevel: return hub.showTips(text(res::text::event_no_level));
    }
}

void LayerDungeons::showRanking() {
    _ranking->setRows(rankedRows(_record.getBoardInfo(), &player::PlayerInfo::getFishNum));
    const auto& rows = _ranking->rows();
    const auto own = std::ranges::find_if(rows, isOwn, &RankingRow::card);
    // Ranks count from 1, so index 2 is rank 3, the first that scrolls, and only in a list of five
    // or more rows. For a player who is not listed `own` is the end iterator, which the next line
    // tests before using the rank.
    const auto rank = own - rows.begin() + 1;
    if (own != rows.end() && rank > kRanksAlwaysInView && std::ssize(rows) >= kShortList) _ranking->scrollToOwnRow();
}

}  // namespace screens
