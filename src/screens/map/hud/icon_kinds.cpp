/*
 * Keeps one table with the rules of the map's icons: the column, the picture, when an icon shows,
 * what it opens, and for some a count, a glow, the time left and what to do when that runs out.
 * The functions in it capture nothing and are passed the player's services or the hub, so the
 * answers come from the state at the moment of asking. allIconRules gives out the whole table and
 * rulesOf a single row, which the plus button's bar uses to decide whether it must offer the
 * mailbox.
 */
#include "screens/map/hud/icon_kinds.h"

#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/easter_info.h"
#include "player/events/vs_info.h"
#include "player/services.h"
#include "player/store/calendar_info.h"
#include "player/store/superpack_info.h"
#include "res/easter.h"
#include "res/map.h"
#include "ui/hub/custom_manager.h"

namespace screens {
namespace {

using enum IconRules::Column;
using Kind = MainFrameIconKind;
using Hub = ui::CustomManager;
using Player = player::Services;
using Festival = player::FestivalType;
using Poster = player::ActivityPosterType;

// Serves as a condition for showing and for glowing alike, which is why it takes a player that it
// does not use.
constexpr bool always(Player&) {
    return true;
}

// The mail icon uses this both to decide whether it shows and as its count, so it never shows with
// a count of 0.
int requestCount(Player& player) {
    return player.requestManager.getRequestCount();
}

// The activity is a template argument, not a captured value, so that each one yields a plain
// function of the player that fits a row.
template <player::ActivityType activity>
core::Seconds timeLeftOf(Player& player) {
    return player.calendar.getRemainTime(activity);
}

// Builds the row of a festival pack. The festival and the poster are used inside the lambdas,
// which must capture nothing, so they are template arguments; the kind, the column and the picture
// are only stored and come as ordinary ones. Such a pack glows whenever it shows, and has no count
// and no time left.
template <Festival festival, Poster poster>
constexpr IconRules pack(Kind kind, IconRules::Column column, std::string_view picture) {
    return {.kind = kind,
            .column = column,
            .picture = picture,
            .isShown = [](Player& player) { return player.userData.purchases.isPackShow(festival); },
            .open = [](Hub& hub) { hub.addLayerPoster(poster); },
            .glows = always};
}

// A field left out keeps the default of IconRules. The time left comes from the calendar by
// activity, except for the super pack, which asks its own info. Only levelCopy and vsCopy act on
// expiry, by asking for the last rank. The newbie icon outlives its tasks: it stays while they are
// unfinished or isTotalEventShow holds.
constexpr IconRules kRules[] = {
    {.kind = Kind::fishAdv,
     .column = left,
     .picture = res::DAILYADVENTURE,
     .isShown = [](Player& player) { return player.userData.getAdvInfo().isAdventureShow(); },
     .open = [](Hub& hub) { hub.addLayerDungeons(); },
     .count = [](Player& player) { return player.userData.getAdvInfo().getPlayTime(); }},
    {.kind = Kind::star,
     .column = left,
     .picture = res::STARICON,
     .isShown = always,
     .open = [](Hub& hub) { hub.addLayerChoose(); }},
    {.kind = Kind::signin,
     .column = right,
     .picture = res::SIGNIN,
     .isShown =
         [](Player& player) {
             // Stays hidden until the server time is known. Once the day's sign-in is accepted the
             // icon goes, and the plus button's bar offers the entry instead.
             return player.serverClock.isServerTimeGot() && !player.userData.daily.isDailyAccepted();
         },
     .open = [](Hub& hub) { hub.addLayerSignIn(); }},
    {.kind = Kind::mail,
     .column = right,
     .picture = res::MAILBOX,
     .isShown = [](Player& player) { return requestCount(player) > 0; },
     .open = [](Hub& hub) { hub.addLayerMail(); },
     .count = requestCount},
    {.kind = Kind::newbieTask,
     .column = left,
     .picture = res::NEWBIE,
     .isShown =
         [](Player& player) { return !player.userData.tasks.isNewBieTaskFinished() || player.isTotalEventShow(); },
     .open = [](Hub& hub) { hub.addLayerNewBie(); },
     .count = [](Player& player) { return player.getNewBieEventNum(); }},
    {.kind = Kind::video,
     .column = right,
     .picture = res::SPIN_ICON,
     .isShown = [](Player& player) { return player.adsManager.isVideoReady(); },
     .open = [](Hub& hub) { hub.addLayerSpin(); }},
    {.kind = Kind::newbiePack,
     .column = right,
     .picture = res::NEWBIEPACKICON,
     .isShown = [](Player& player) { return player.userData.purchases.isNewBiePackGetAble(); },
     .open = [](Hub& hub) { hub.addLayerNewbiePack(); }},
    {.kind = Kind::levelCopy,
     .column = right,
     .picture = res::CASTLE_EXPLORE,
     .isShown = [](Player& player) { return player.userData.getCopyInfo().isLevelCopyShow(); },
     .open = [](Hub& hub) { hub.addLayerCopy(); },
     .remainTime = timeLeftOf<player::ActivityType::levelcopy>,
     .onExpiry = [](Player& player) { player.userData.getCopyInfo().askForLastRank(); }},
    {.kind = Kind::vsCopy,
     .column = right,
     .picture = res::VS_ICON,
     .isShown = [](Player& player) { return player.userData.getVSInfo().isVSIconShow(); },
     .open = [](Hub& hub) { hub.addLayerVSCompete(); },
     .count = [](Player& player) { return player.userData.getVSInfo().getTotalClaimNum(); },
     .remainTime = timeLeftOf<player::ActivityType::vs>,
     .onExpiry = [](Player& player) { player.userData.getVSInfo().askForLastRank(); }},
    {.kind = Kind::cakeCopy,
     .column = right,
     .picture = res::CAKE_ICON,
     .isShown = [](Player& player) { return player.userData.getCakeInfo().isCakeShow(); },
     .open = [](Hub& hub) { hub.addLayerCakeTime(); },
     .remainTime = timeLeftOf<player::ActivityType::cake>},
    {.kind = Kind::superPack,
     .column = left,
     .picture = res::SUPERPACKICON,
     .isShown = [](Player& player) { return player.userData.getSuperPackInfo().isSuperPackShow(); },
     .open = [](Hub& hub) { hub.addLayerPoster(Poster::superPack); },
     .glows = always,
     .remainTime = [](Player& player) { return player.userData.getSuperPackInfo().getRemainTime(); }},
    pack<Festival::summerPack, Poster::summerPack>(Kind::summerPack, left, res::SUMMERICON),
    pack<Festival::midAutumnPack, Poster::midAutumnPack>(Kind::midAutumnPack, left, res::MIDICON),
    pack<Festival::halloween, Poster::halloween>(Kind::halloween, right, res::HALLOWEENICON),
    {.kind = Kind::calendar,
     .column = left,
     .picture = res::CALENDAR_ICON,
     .isShown = [](Player& player) { return player.userData.getCalendarInfo().isCalendarShow(); },
     .open = [](Hub& hub) { hub.addLayerCalendar(); },
     .glows =
         [](Player& player) {
             const player::CalendarInfo& pass = player.userData.getCalendarInfo();
             // Glows until the pass is bought, and after that only while something can be claimed.
             return !pass.hasBuy() || pass.isClaimable();
         }},
    pack<Festival::blackFriday, Poster::blackFriday>(Kind::blackFriday, left, res::BLACKICON),
    {.kind = Kind::christmasevent,
     .column = right,
     .picture = res::CHRISTMASICON,
     .isShown = [](Player& player) { return player.userData.getChristmasInfo().isChristmasEventShow(); },
     .open = [](Hub& hub) { hub.addLayerChrismasDun(); },
     .count = [](Player& player) { return player.userData.getChristmasInfo().getPlayTime(); },
     .glows = always},
    pack<Festival::chrismasPack, Poster::christmasPack>(Kind::christmasPack, left, res::XMASICON),
    pack<Festival::ChineseyearPack, Poster::ChineseyearPack>(Kind::chineseYearPack, left, res::CHINESEYEARICON),
    pack<Festival::valentinePack, Poster::valentinePack>(Kind::valentinePack, left, res::VALENTINE_ICON),
    pack<Festival::springPack, Poster::springPack>(Kind::springPack, left, res::SPRINGICON),
    {.kind = Kind::easterShop,
     .column = left,
     .picture = res::EASTER_ICON,
     .isShown = [](Player& player) { return player.userData.getEasterInfo().isEasterDayShow(); },
     .open = [](Hub& hub) { hub.addLayerEasterRedeem(); },
     .remainTime = timeLeftOf<player::ActivityType::easterDay>},
};

}  // namespace

// The table lasts for the whole run, so the span and the references into it can be kept.
std::span<const IconRules> allIconRules() {
    return kRules;
}

// The result of the search is used unchecked, so each kind asked for needs a row: add one together
// with a new kind. If a kind had two rows, the first would be taken.
const IconRules& rulesOf(MainFrameIconKind kind) {
    return *std::ranges::find(kRules, kind, &IconRules::kind);
}

}  // namespace screens
