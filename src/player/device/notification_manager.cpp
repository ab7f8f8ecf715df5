/*
 * Schedules alarms through the phone from the state of the profile, the calendar and the server's
 * notes, and cancels them by id. Notes fetched by askNotification() stay in memory until
 * registerAllHandler() turns those that apply into alarms. The ids of these are saved in the
 * preferences, so that a later run can cancel them too, while the game's own alarms have fixed
 * ids.
 */
#include "player/device/notification_manager.h"

#include "core/server_limits.h"
#include "frame/localization/localization_manager.h"
#include "player/amounts.h"
#include "player/device/phone.h"
#include "player/events/vs_info.h"
#include "player/live/game_server.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/profile/user_data.h"
#include "player/save/preference_helper.h"
#include "res/player.h"

namespace player {

using platform::bridge_class::NotificationHelper;

std::optional<NotificationManager::Note> NotificationManager::Note::read(const core::JsonReader& record) {
    const auto acid = record["acid"].integer();
    const auto startTime = readStamp(record["startTime"]);
    const auto level = record["level"].integer();
    // A note without a valid id, start time or level is dropped, while a missing title or content
    // does not drop it.
    if (!acid || !startTime || !level) return std::nullopt;
    return Note{*acid, record["title"].textOr(), record["content"].textOr(), *startTime, *level};
}

void NotificationManager::registerAllHandler() {
    if (!_phone.isAndroid()) return;
    addLifeFullNotification();
    addExtraNotification();
    addCatsAndDogsNote();
    addServerNote();
}

void NotificationManager::cancellAllHandler() {
    for (const Id id : {Id::energyFull, Id::weekendSale, Id::teamContest}) removeNotification(core::toInt(id));
    // These ids come from the last addServerNote() that saved, not from the notes now in memory.
    for (const auto& stored : _preferences.load(preference::Notificationids).items(core::kMostNotes)) {
        if (const auto id = stored.integer()) removeNotification(*id);
    }
}

void NotificationManager::askNotification() {
    constexpr core::Seconds kInterval = 12 * core::kHour;
    const core::Seconds now = _context.deviceClock.now();
    if (_lastAskTime && now - *_lastAskTime < kInterval) return;
    // The time is taken when asking, not when answered, so a failed request is also not repeated
    // for 12 hours.
    _lastAskTime = now;
    _context.server.askFor("activitycopywriter.php", {}, keepingWhatReads(Note::read, core::kMostNotes),
                           [this](const core::JsonReader& reply) {
                               // A reply that is no list leaves the earlier notes in place.
                               if (isListReply(reply)) _noteArray = readList(reply, Note::read, core::kMostNotes);
                           });
}

void NotificationManager::addLifeFullNotification() {
    const core::Seconds delay = _userData.energy.getMaxHeartDeltaTime();
    if (delay > 0) addOwn(Id::energyFull, res::text::notification_energy_full, delay);
}

// The sale comes weekly: once it has begun, the next one is announced.
void NotificationManager::addExtraNotification() {
    const auto& sale = _context.calendar.getDiscountInfo();
    if (!sale || !_context.serverClock.isServerTimeGot()) return;
    core::Seconds delay = sale->startTime - _context.serverClock.now();
    // A sale that began two days ago gives -2 days, plus a week is 5 days: the start of the next
    // one.
    if (delay <= 0) delay += core::kWeek;
    // Still negative means that the sale began more than a week ago; such a stale date, or one
    // over a week ahead, is not announced.
    if (delay < 0 || delay > core::kWeek) return;
    addOwn(Id::weekendSale, res::text::notification_weekendsale, delay, core::kWeek);
}

void NotificationManager::addCatsAndDogsNote() {
    constexpr core::Seconds kDelay = 4 * core::kHour;
    const auto* period = _context.calendar.getActivity(ActivityType::vs);
    if (!period || _userData.progress.getCurLevel() < VsInfo::kLowestLevel) return;

    VsInfo& contest = _userData.getVSInfo();
    const core::Seconds now = _context.serverClock.now();
    // At most one announcement a week, and only while the contest has at least the four hours of
    // the delay left, so that the alarm does not come after its end.
    if (now - contest.getNoteTime() < core::kWeek || now < period->startTime || now > period->endTime - kDelay) return;
    contest.markNoteTime();
    addOwn(Id::teamContest, res::text::cat_vs_dog, kDelay);
}

void NotificationManager::addServerNote() {
    if (!_context.serverClock.isServerTimeGot()) return;
    const core::Seconds now = _context.serverClock.now();
    auto ids = core::Json::list();
    for (const Note& note : _noteArray) {
        // A note whose time has come is skipped, which keeps the delay below positive.
        if (now >= note.startTime || _userData.progress.getCurLevel() < note.level) continue;
        addSingleNotification(note.title, note.content, note.acid, note.startTime - now);
        ids.push(note.acid);
    }
    // The list replaces the stored one even when it is empty. Alarms of earlier notes have to be
    // cancelled before this, as cancellAllHandler() can't find ids that are no longer listed.
    _preferences.save(preference::Notificationids, ids);
}

void NotificationManager::addOwn(Id id, std::string_view textKey, core::Seconds delay, core::Seconds repeat) {
    addSingleNotification(_texts.getLocalizedString(res::text::game_title), _texts.getLocalizedString(textKey),
                          core::toInt(id), delay, repeat);
}

void NotificationManager::addSingleNotification(const std::string& title, const std::string& content, int id,
                                                core::Seconds delay, core::Seconds repeat) {
    _phone.call(NotificationHelper, "addAlarmRepeat", {title, content, std::string(), id, delay, repeat});
}

void NotificationManager::removeNotification(int id) {
    _phone.call(NotificationHelper, "cancelAlarm", {id});
}

}  // namespace player
