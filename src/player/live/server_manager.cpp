/*
 * Sends the calendar requests and spreads each accepted answer over the clock, the calendar, the
 * player's data and the stored preferences, then mostly has the main frame's icons refreshed.
 * restore fills the calendar from those preferences, so that the sale, the super pack and the
 * events are known before the server answers. A list answer passes two stages: a picker cuts it
 * down where it is parsed, and the reply handler reads the records from what is left.
 */
#include "player/live/server_manager.h"

#include "core/log.h"
#include "core/server_limits.h"
#include "frame/resource/outside_pictures.h"
#include "platform/files/path.h"
#include "player/amounts.h"
#include "player/live/game_server.h"
#include "player/live/live_calendar.h"
#include "player/live/picture_cache.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/save/preference_helper.h"

namespace player {

namespace {

constexpr int kGiftVersion = 4;
constexpr int kActivityVersion = 5;
constexpr std::size_t kMostEntries = core::kMostCalendarEntries;

/// The numbers of an enumeration's members from the first to `last`.
template <class Kind>
core::Json kindsUpTo(Kind last) {
    auto kinds = core::Json::list();
    // Kinds count from 1, so the last activity, dungeon, gives the list 1 to 6. A member added
    // behind the one passed as `last` is not asked for until the call names it.
    for (int kind = 1; kind <= core::toInt(last); ++kind) kinds.push(kind);
    return kinds;
}

/// Keeps, where the answer is parsed, the first entries of a calendar list that `read` accepts, with a line in the
/// log when the list is cut, so that no frame walks a long list of entries that it refuses.
template <class Record>
frame::Command::Picker calendarEntries(std::optional<Record> (*read)(const core::JsonReader&), std::string source) {
    // The picker runs after this function has returned, so it owns its copies of `keep` and
    // `source`.
    return [keep = keepingWhatReads(read, kMostEntries), source = std::move(source)](const core::JsonReader& reply) {
        core::JsonReader kept = keep(reply);
        // A full result alone does not mean a cut, since the reply may hold exactly that many
        // entries; it must also have been longer. A long reply of which fewer were accepted is not
        // logged.
        if (kept.isList() && kept.size() == kMostEntries && reply.size() > kMostEntries) {
            core::log("{}: took the first {} entries of {}", source, kMostEntries, reply.size());
        }
        return kept;
    };
}

}  // namespace

void ServerManager::restore() {
    const auto discount = _preferences.load(preference::discountInfo);
    if (discount.exists()) core::log("load {}", discount.dump());
    _calendar.setDiscount(Discount::read(discount));
    // Only the super pack is stored, so after a start it is the one pack known until takePacks
    // replaces the whole map. Without a readable record the packs stay as they are.
    if (const auto superPack = GiftRecord::read(_preferences.load(preference::superInfo)))
        _calendar.setPacks({*superPack});
    _calendar.setEvents(readList(_preferences.load(preference::eventInfo), ServerEvent::read, kMostEntries));
}

void ServerManager::askForTime(const std::function<void()>& onDone) {
    const auto finish = [this, onDone](bool hasTime) {
        // The test is needed because `onDone` is empty by default, and calling an empty
        // std::function throws.
        if (onDone) onDone();
        if (hasTime) _context.presenter.updateMainFrameIcon();
    };
    // A device clock put back leaves what it stamped ahead of it, until it is read again.
    if (!_clock.isSound() && _clock.isServerTimeGot()) _userData.bringBackStamps();
    // No request is due, but the clock has moved on since the last call and windows may have
    // opened or closed, so the icons are refreshed all the same.
    if (!_clock.takeSyncTurn()) return finish(true);
    _context.server.ask("p.php", {{"userid", _userData.identity.getId()}},
                        [this, finish, askedAt = _context.deviceClock.millis()](const core::JsonReader& reply) {
                            finish(takeTime(reply, askedAt));
                        });
}

bool ServerManager::takeTime(const core::JsonReader& reply, core::Milliseconds askedAt) {
    const auto currentTime = readStamp(reply["currenttime"]);
    // Leaving before anything is touched is what makes a bad answer change nothing. A time of 0
    // would also look like no answer to isServerTimeGot, which wants a value above 0.
    if (!currentTime || *currentTime <= 0) return false;
    // The clock comes first, so that whatever the following steps ask of it is answered by the new
    // estimate.
    _clock.synchronize(*currentTime, askedAt);
    _userData.bringBackStamps();
    _calendar.updateSettings(reply);
    takeDiscount(reply["discount"]);
    if (const auto code = reply["user"]["code"].text()) _userData.identity.setShowId(*code);
    return true;
}

void ServerManager::takeDiscount(const core::JsonReader& record) {
    const auto discount = Discount::read(record);
    // Set before the test, so an answer without a readable sale ends the one in the calendar.
    _calendar.setDiscount(discount);
    if (!discount) return;
    // The record is stored as the server sent it, because restore reads it with the same
    // Discount::read.
    _preferences.save(preference::discountInfo, record);
    // A poster is named after its digest.
    const auto name = platform::getFileNameFromPath(discount->poster);
    // The digest is the name up to its first dot: "ab12.png" gives "ab12", and a name without a
    // dot is taken whole. The path is empty when the URL ends in no plain name, which keeps
    // checkDiscountEnable false.
    _discountPosterPath = _pictures.download(discount->poster, std::string(name.substr(0, name.find('.'))), true);
}

bool ServerManager::checkDiscountEnable() const {
    // The poster's path is not stored, so a restored sale stays hidden until a time answer in this
    // run names its poster. The path is tested before it is used, and the file is looked up at
    // each call because the download ends later.
    return _calendar.isInDiscount() && _discountPosterPath && _pictures.has(*_discountPosterPath) &&
           PictureCache::fits(*_discountPosterPath, frame::kSalePosterSlot);
}

void ServerManager::askForGiftTime() {
    const auto types = kindsUpTo(FestivalType::calendar).push(core::toInt(FestivalType::superPack));
    _context.server.askFor("activitygifttime.php", {{"types", types.dump()}, {"version", kGiftVersion}},
                           calendarEntries(GiftRecord::read, "activitygifttime.php"),
                           [this](const core::JsonReader& reply) {
                               if (isListReply(reply)) takePacks(reply);
                           });
}

void ServerManager::takePacks(const core::JsonReader& reply) {
    _calendar.setPacks(readList(reply, GiftRecord::read, kMostEntries));
    for (const auto& item : reply.items(kMostEntries)) {
        const auto record = GiftRecord::read(item);
        // Passes over unreadable entries and other kinds up to the first super pack, the same one
        // that the calendar keeps, so this run and the next agree on it.
        if (!record || record->kind != FestivalType::superPack) continue;
        _preferences.save(preference::superInfo, item);
        break;
    }
    _context.presenter.updateMainFrameIcon();
}

void ServerManager::askForActivityTime() {
    const Form form{{"types", kindsUpTo(ActivityType::dungeon).dump()}, {"version", kActivityVersion}};
    const auto onReply = [this](const core::JsonReader& reply) {
        if (!isListReply(reply)) return;
        // The new periods are in the calendar before the player's events are bound and the icons
        // drawn.
        _calendar.setActivities(readList(reply, ActivityRecord::read, kMostEntries));
        _userData.bindEventPeriods();
        _context.presenter.updateMainFrameIcon();
    };
    _context.server.askFor("activityleveltime.php", form,
                           calendarEntries(ActivityRecord::read, "activityleveltime.php"), onReply);
}

void ServerManager::askForEventTime() {
    const auto onReply = [this](const core::JsonReader& reply) {
        if (!isListReply(reply)) return;
        _calendar.setEvents(readList(reply, ServerEvent::read, kMostEntries));
        // Runs once the calendar holds the new tasks; the order matters to anything that reads
        // them from there.
        _userData.serverEvents.createEvent();
        // Only as much as the next start reads back.
        _preferences.save(preference::eventInfo, core::Json::listOf(reply.items(kMostEntries)));
    };
    _context.server.askFor("activityeventtime.php", {}, calendarEntries(ServerEvent::read, "activityeventtime.php"),
                           onReply);
}

}  // namespace player
