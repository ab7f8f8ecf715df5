#pragma once

#include <string>
#include <vector>

#include "server/calendar/schedule.h"

namespace server {

/// The timed events, by the numbers that the game knows them by.
enum class ActivityKind { christmas = 1, copy = 2, easter = 3, contest = 4, cake = 5, fish = 6 };

struct Activity {
    ActivityKind kind{};
    Schedule schedule;
    /// The `openLevel` lists, of which each window takes the next. May be empty.
    std::vector<std::vector<int>> levels;
};

/// A festival pack, the calendar pass or the super pack.
struct Pack {
    static constexpr int kSuperPack = 99;

    int kind = 0;
    Schedule schedule;
    /// The rows of the game's catalogue, of which each window sells the next. The super pack sells the next each day.
    std::vector<int> rows;
};

/// An entry of the game's task and event list.
struct Task {
    int kind = 0;
    Schedule schedule;
    int count = 0;
    int reward = 0;
};

/// A notification that the game shows when a window starts.
struct Note {
    Schedule schedule;
    std::string title;
    std::string content;
    int fromLevel = 0;
};

/// Names one window of one kind. It rises from window to window, and the game reads the kind and the row out of it.
using PeriodId = std::int64_t;

PeriodId makePeriodId(const Window& window, int kind, int row = 0);
int kindOf(PeriodId period);

struct Calendar {
    std::vector<Activity> activities;
    std::vector<Pack> packs;
    std::vector<Task> tasks;
    std::vector<Note> notes;

    /// The latest period of a kind that is over at `time`.
    std::optional<PeriodId> lastEnded(ActivityKind kind, core::Seconds time) const;
};

}  // namespace server
