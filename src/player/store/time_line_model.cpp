/*
 * Chooses one popup a round by trying candidates in a fixed order until one ends the round.
 * popPack first tries those that ignore the common gap, then popOffer walks a priority table if
 * the gap has passed. Candidates with a cool-down write their stamp before they open. The stamps
 * live in the user's timeLineData, where the common one spaces the offers.
 */
#include "player/store/time_line_model.h"

#include <algorithm>

#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/vs_info.h"
#include "player/live/server_clock.h"
#include "player/live/server_manager.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/save/save_request.h"
#include "player/store/ads_manager.h"
#include "player/store/calendar_info.h"
#include "player/store/catalogue.h"
#include "player/store/superpack_info.h"

namespace player {

namespace {

/// Between two offers only the bonus wheel and the super pack may open.
constexpr core::Seconds kCommonGap = 10 * core::kMinute;
constexpr core::Seconds kNewBieGap = 30 * core::kMinute;

constexpr core::Seconds kVideoCoolDown = 15 * core::kMinute;
constexpr core::Seconds kPackCoolDown = 4 * core::kHour;
constexpr core::Seconds kReminderCoolDown = core::kDay;
constexpr core::Seconds kTeaserCoolDown = 2 * core::kDay;

}  // namespace

// One candidate of popOffer, opened by pop. isDue is worked out while the table is built, so the
// conditions of all rows are evaluated even if the first row wins.
struct TimeLineModel::Promotion {
    PopStamp stamp;
    core::Seconds coolDown;
    bool isDue;
    Popup popup;
    /// The name under which analytics credits it with a purchase, if it does.
    std::string_view trackedAs = {};
};

// The order of the || operands is the priority. onlyTeam stands last in its condition, so that the
// sale and the contest get their turn before it ends the round.
void TimeLineModel::popPack(bool onlyTeam) {
    if (_context.presenter.isPopupOpen() || popWeekendSale() || popChooseTeam() || onlyTeam) return;
    if (popSignIn() || popLastRankGift() || popVideo()) return;
    // Inside the gap the super pack is tried alone; outside it, popOffer tries it after its table.
    isCommonPopEnable() ? popOffer() : popLoggedSuperPack();
}

bool TimeLineModel::popWeekendSale() {
    // The exchange clears the flag before the server is asked, so the sale is looked at in one
    // round only, even if no discount is on at that moment.
    if (!std::exchange(_checkWeekendSale, false) || !_server.checkDiscountEnable()) return false;
    _context.presenter.open(popup::Poster{ActivityPosterType::weekendSale});
    return true;
}

// While a result is due and its totals have not come, the round ends here with nothing opened.
bool TimeLineModel::popChooseTeam() {
    const VsInfo& contest = _userData.getVSInfo();
    if (!contest.isChooseTeamShow() && !contest.checkChangeWeek()) return false;
    // Shares its stamp with the contest reminder at the end of popOffer, which therefore keeps
    // quiet for a day after this.
    mark(PopStamp::childrenEvent);
    if (contest.isChooseTeamShow()) {
        _context.presenter.open(popup::ChooseTeam{});
    } else if (contest.isLastRankOpen()) {
        _context.presenter.open(popup::ContestResult{});
    }
    return true;
}

bool TimeLineModel::popSignIn() {
    // Without server time the round moves on to the next candidate. _hasPop lives only in memory,
    // so a new run may show the popup again while the daily reward is not accepted.
    if (_hasPop || !_context.serverClock.isServerTimeGot() || _userData.daily.isDailyAccepted()) return false;
    markSignIn();
    _context.presenter.open(popup::SignIn{});
    return true;
}

bool TimeLineModel::popLastRankGift() {
    const CopyInfo& challenge = _userData.getCopyInfo();
    // A rank of 0 or below means no gift. No stamp is kept, so the popup returns in later rounds
    // for as long as the rank stays positive.
    if (challenge.getLastRank() <= 0) return false;
    _context.presenter.open(popup::RankGift{challenge.getRankId()});
    return true;
}

bool TimeLineModel::popVideo() {
    if (_userData.purchases.hasPurchased() || !_ads.isVideoReady()) return false;
    if (!hasCooledDown(PopStamp::video, kVideoCoolDown)) return false;
    // Leaves the common stamp alone, so the wheel does not push back the next offer.
    mark(PopStamp::video);
    _context.presenter.open(popup::Spin{});
    return true;
}

bool TimeLineModel::popOffer() {
    using Poster = ActivityPosterType;
    const auto teaser = [](PopStamp stamp, Poster poster, bool isRunning, core::Seconds coolDown = kTeaserCoolDown) {
        return Promotion{stamp, coolDown, isRunning, popup::Poster{poster}};
    };
    const auto pack = [this](PopStamp stamp, Poster poster, std::string_view trackedAs = {}) {
        // The result of packOf is dereferenced, so this helper may only be given posters that
        // belong to a pack.
        return Promotion{stamp, kPackCoolDown, _userData.purchases.isPackShow(*packOf(poster)), popup::Poster{poster},
                         trackedAs};
    };
    const CalendarInfo& pass = _userData.getCalendarInfo();

    // In order of priority.
    const Promotion promotions[] = {
        teaser(PopStamp::dungeon, Poster::dungeon, _userData.getAdvInfo().isAdventureShow()),
        teaser(PopStamp::copy, Poster::copyPoster, _userData.getCopyInfo().isLevelCopyShow()),
        teaser(PopStamp::christmasEvent, Poster::christmasevent, _userData.getChristmasInfo().isChristmasEventShow()),
        pack(PopStamp::christmasPack, Poster::christmasPack, "christmasPack"),
        pack(PopStamp::valentinePack, Poster::valentinePack),
        pack(PopStamp::springPack, Poster::springPack),
        pack(PopStamp::blackFridayPack, Poster::blackFriday, "blackFridayPack"),
        {PopStamp::calendar, kPackCoolDown, pass.hasBuy() ? pass.isClaimable() : pass.isCalendarShow(),
         popup::Calendar{}},
        teaser(PopStamp::cake, Poster::cakeEvent, _userData.getCakeInfo().isCakeShow()),
        pack(PopStamp::halloweenPack, Poster::halloween),
        pack(PopStamp::chinesePack, Poster::ChineseyearPack, "chineseYearPack"),
        pack(PopStamp::midAutumnPack, Poster::midAutumnPack, "midAutumnPack"),
        pack(PopStamp::summerPack, Poster::summerPack, "summerPack"),
        pack(PopStamp::indepenPack, Poster::indepenPack, "indepenPack"),
        pack(PopStamp::childrenPack, Poster::childrenPack, "childrenPack"),
    };
    // pop and popLoggedSuperPack open popups as a side effect, and the short circuit is what holds
    // the round to one. It also means that the super pack draws its chance only when no row of the
    // table has opened.
    return std::ranges::any_of(promotions, [this](const Promotion& promotion) { return pop(promotion); }) ||
           popLoggedSuperPack() ||
           pop({PopStamp::newBiePack, kPackCoolDown, _userData.purchases.isNewBiePackGetAble(), popup::NewbiePack{},
                "newbiePack"}) ||
           pop(teaser(PopStamp::childrenEvent, Poster::childrenEvent, _userData.getVSInfo().isVSIconShow(),
                      kReminderCoolDown));
}

// Two stamps are written: one holds back this promotion, the other holds back all offers that wait
// for the common gap. A pack shown at 12:00 lets another offer through after 12:10, or after 12:30
// for a new player, but may not itself return until after 16:00.
bool TimeLineModel::pop(const Promotion& promotion) {
    if (!promotion.isDue || !hasCooledDown(promotion.stamp, promotion.coolDown)) return false;
    mark(promotion.stamp);
    mark(PopStamp::common);
    _context.presenter.open(promotion.popup);
    if (!promotion.trackedAs.empty()) _context.tracker.logPopPack(promotion.trackedAs);
    return true;
}

// Writes the common stamp without checking it, so the super pack may open inside the gap and then
// starts the gap anew. The chance has to be asked first, because starting the offer overwrites the
// stamp that it is judged by. Nothing is logged here; popLoggedSuperPack adds that for the
// scheduler's own rounds.
bool TimeLineModel::popSuperPack() {
    SuperpackInfo& superPack = _userData.getSuperPackInfo();
    if (!superPack.isSuperPackEnable()) return false;
    superPack.setSuperPackEnable();
    mark(PopStamp::common);
    _context.presenter.open(popup::Poster{ActivityPosterType::superPack});
    return true;
}

bool TimeLineModel::popLoggedSuperPack() {
    if (!popSuperPack()) return false;
    _context.tracker.logPopPack("superPack");
    return true;
}

bool TimeLineModel::isCommonPopEnable() {
    return hasCooledDown(PopStamp::common, _userData.timeLineData.isNewBie() ? kNewBieGap : kCommonGap);
}

bool TimeLineModel::hasCooledDown(PopStamp stamp, core::Seconds coolDown) {
    // Strictly more than the cool-down has to pass. A stamp of -1 gives now + 1, so a popup never
    // shown is free once the clock reads past the cool-down; a stamp ahead of the clock blocks.
    return _context.serverClock.now() - _userData.timeLineData[stamp] > coolDown;
}

// Requests a save with each stamp, so an offer opened by pop requests two.
void TimeLineModel::mark(PopStamp stamp) {
    _userData.timeLineData[stamp] = _context.serverClock.now();
    _context.save.saveData();
}

}  // namespace player
