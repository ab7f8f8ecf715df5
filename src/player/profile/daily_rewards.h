#pragma once

#include "core/clock.h"
#include "player/context.h"
#include "player/live/day_stamp.h"

namespace player {

class Archive;

/// The run of daily sign-in rewards, and the day's count of lives accepted from friends. Days are the server clock's,
/// in the device's time zone, and turn as ServerClock::daysSince counts them.
class DailyRewards {
public:
    static constexpr int kRunLength = 6;

    struct Today {
        int day;  ///< Of the run, from 1.
        bool isClaimed;

        bool operator==(const Today&) const = default;
    };

    explicit DailyRewards(const Context& context) : _context(context) {}

    void reset() { _saved = {}; }
    void serialize(Archive& archive);

    /// A missed day starts the run anew.
    Today getCurDay();
    bool isDailyAccepted() { return getCurDay().isClaimed; }
    /// Stamps today as claimed. The caller pays the reward.
    void acceptDailyReward();

    bool isEnergyAcceptMax() const;

private:
    struct Saved {
        int dailyReward = -1;  ///< The day of the run that was claimed last.
        DayStamp dailyTimeStamp;
        DayStamp actualDayStamp;
        int acceptEnergyMail = 0;
    };

    void resetActualTime();

    const Context& _context;
    Saved _saved;
};

}  // namespace player
