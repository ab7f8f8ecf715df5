// The server's time and settings, and what the calendar has open.

#include <fmt/format.h>
#include <algorithm>
#include "core/numbers.h"
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

using core::Json;

/// Makes the code that a player quotes to support six digits long.
constexpr PlayerKey kFirstShowCode = 100'000;
/// The game's own notifications have the ids below this.
constexpr int kFirstNoteId = 100;

/// Also before it opens, so that the game can announce it.
Json describeSale(const Call& call, const Sale& sale) {
    // Between two windows `openAt` is empty, and the next window to start stands in.
    const Window window = sale.schedule.openAt(call.now).value_or(sale.schedule.nextAfter(call.now));
    return Json::object({{"starttime", window.start},
                         {"endtime", window.end},
                         {"poster", call.urlOf(sale.poster)},
                         {"extra", sale.extraPercent}});
}

Json describeRatePrompt(const RatePrompt& prompt) {
    return Json::object({{"start", prompt.fromLevel},
                         {"show", prompt.show ? 1 : 0},
                         {"interval", prompt.interval},
                         {"reward", prompt.reward}});
}

Json describeWindow(const Window& window, std::string_view idName, PeriodId id) {
    return Json::object({{idName, id}, {"startTime", window.start}, {"endTime", window.end}});
}

/// The entries that are open now and whose kind is in the field `types`, each through `describe`.
template <class Entry, class Describe>
std::string listOpen(const Call& call, const std::vector<Entry>& entries, Describe describe) {
    const auto types = call.fields.list("types");
    auto records = Json::list();
    for (const Entry& entry : entries) {
        const auto window = entry.schedule.openAt(call.now);
        // The projection reads each posted element as an integer before it is compared with the
        // kind. A kind that is posted twice still lists its entry once, and an empty list matches
        // nothing.
        const bool isWanted = std::ranges::count(types, static_cast<int>(entry.kind), &core::JsonReader::integer) > 0;
        if (window && isWanted) records.push(describe(entry, *window));
    }
    return records.dump();
}

// Takes the choices in turn, one a round, and starts again after the last: with 3 choices, round 7
// gives index 1. There must be at least one choice, and the round must not be negative; windows
// from `openAt` keep to the second.
template <class T>
const T& turnOf(const std::vector<T>& choices, const Window& window) {
    return choices[window.round % choices.size()];
}

}  // namespace

std::string tellTime(Call& call) {
    const Settings& settings = call.settings;
    const UnlimitedEnergy& energy = settings.unlimitedEnergy;
    const PlayerKey player = call.caller();
    // The code is the player's key on top of the first code, so key 7 is shown as 100007. Keys
    // from 900000 on would give seven digits.
    auto answer = Json::object({{"currenttime", call.now},
                                {"buy2immortal", Json::object({{"open", energy.open}, {"interval", energy.interval}})},
                                {"rate", describeRatePrompt(settings.ratePrompt)},
                                {"friendsize", settings.friendLimit},
                                {"user", Json::object({{"code", std::to_string(kFirstShowCode + player)}})}});
    // The level is looked up only when a sale is set. A player without a stored level sees no
    // sale, because an empty optional compares as less than any number.
    if (settings.sale &&
        call.db().integer("SELECT level FROM players WHERE id = ?", player) >= settings.sale->fromLevel) {
        answer.add("discount", describeSale(call, *settings.sale));
    }
    return answer.dump();
}

std::string listPacks(Call& call) {
    return listOpen(call, call.settings.calendar.packs, [](const Pack& pack, const Window& window) {
        // The id is made from the window, the kind and the row whose turn it is, so it changes as
        // the rounds go by. Each pack that is listed needs at least one row.
        auto record = describeWindow(window, "gift", makePeriodId(window, pack.kind, turnOf(pack.rows, window)));
        // This kind also carries all its rows in their order, joined as in "3,5,8", beside the one
        // whose turn it is.
        if (pack.kind == Pack::kSuperPack) record.add("order", fmt::format("{}", fmt::join(pack.rows, ",")));
        return record;
    });
}

std::string listActivities(Call& call) {
    return listOpen(call, call.settings.calendar.activities, [](const Activity& activity, const Window& window) {
        auto record = describeWindow(window, "level", makePeriodId(window, core::toInt(activity.kind)));
        // Each element of `levels` is a whole list, and one is used a round. The check for none
        // comes first because `turnOf` divides by the number of choices.
        record.add("openLevel", activity.levels.empty() ? Json::list() : Json::listOf(turnOf(activity.levels, window)));
        return record;
    });
}

std::string listTasks(Call& call) {
    auto records = Json::list();
    // `place` goes into the id and counts closed tasks too, so a task keeps its place while others
    // open and close: if the first is closed, the second still has place 1. Putting a task in
    // before others shifts theirs.
    for (int place = 0; const Task& task : call.settings.calendar.tasks) {
        if (const auto window = task.schedule.openAt(call.now)) {
            auto record = describeWindow(*window, "event", makePeriodId(*window, task.kind, place));
            records.push(record.add("type", task.kind).add("buy", task.count).add("reward", task.reward));
        }
        ++place;
    }
    return records.dump();
}

std::string listNotes(Call& call) {
    auto records = Json::list();
    // Ids follow the order of the settings, from `kFirstNoteId` up. All notes are listed, whether
    // or not a window is open, each with its next start; one that starts at this very second gives
    // the round after it.
    for (int id = kFirstNoteId; const Note& note : call.settings.calendar.notes) {
        records.push(Json::object({{"acid", id++},
                                   {"title", note.title},
                                   {"content", note.content},
                                   {"startTime", note.schedule.nextAfter(call.now).start},
                                   {"level", note.fromLevel}}));
    }
    return records.dump();
}

}  // namespace server
