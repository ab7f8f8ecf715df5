#pragma once

#include <cstdint>
#include <optional>

#include "core/clock.h"
#include "player/live/day_stamp.h"

namespace player {

/// An estimate of the game server's clock, which the player cannot set. Until the server answers it is the device's;
/// from an answer on it runs on the device's steady clock, so that setting the device clock moves it not at all.
class ServerClock {
public:
    /// How far the device clock may stray from the estimate before the estimate is no longer trusted: a minute, more
    /// than a device clock drifts from the steady clock over the half day that an answer serves, even slewed at the
    /// most that a time service slews it (500 ppm, 22 s).
    static constexpr core::Seconds kDriftMargin = 60;

    explicit ServerClock(const core::Clock& device) : _device(device) {}

    /// May hold half a second.
    double getServerTime() const;
    /// The same in whole seconds, as it is stamped and counted down.
    core::Seconds now() const;
    bool isServerTimeGot() const { return _serverTime > 0; }
    /// The device time, or -1 while that lies before the last server time received.
    core::Seconds getTime() const { return _device.now() >= _serverTime ? _device.now() : -1; }
    /// The server has answered in this run, and the device clock has kept with the estimate since, within the drift
    /// margin. Once it strays (set by the player, or stepped by a time service), the clock is unsound until the server
    /// answers again, and no stamp can be judged by it: the estimate is still the best there is, but either clock may
    /// be the wrong one.
    bool isSound() const;

    /// Now, in the zone that the device is in now.
    DayStamp stampDay() const;
    /// How many calendar days have turned since `stamp`: 0 or less while its date lasts. The date of the stamp is taken
    /// in the zone that it was made in, and a day turns only once a later date has begun both in that zone and in the
    /// zone now, so that moving the device from zone to zone gives no day twice: a player who keeps one zone sees its
    /// midnights, and one who moves waits at most the difference between the two zones. The fewest of the days counted
    /// in the zone of the stamp, in the zone now, and from the date of the stamp to the date now in the zone now.
    std::int64_t daysSince(const DayStamp& stamp) const;
    /// The midnight that began the calendar day of `time` in the device's time zone now.
    core::Seconds startOfDay(core::Seconds time) const;
    /// The device clock reads true: the server has answered, the device clock has kept with the estimate since, and it
    /// reads what the estimate reads, within the drift margin. Only then may what the device clock says has ended be
    /// taken as ended for good.
    bool isDeviceRight() const;

    /// A stamp that lies ahead of this clock counts as made now, and is moved to now: so whatever a clock that ran
    /// ahead has stamped waits from the moment the clock came back, and never for the date it gave. Says whether the
    /// stamp moved.
    bool bringBack(core::Seconds& stamp) const;

    /// Whether to ask the server now. A stale stamp gets two tries; then the estimate serves for another half day.
    bool takeSyncTurn();
    /// Takes the answer to a request that was sent when the steady clock read `askedAt`. An answer at most the drift
    /// margin behind the estimate leaves it where it is.
    void synchronize(core::Seconds currentTime, core::Milliseconds askedAt);

private:
    /// An answer of the server, and where both device clocks stood when it came.
    struct Answer {
        double serverTime;  ///< What the server's clock read then, by the estimate.
        core::Milliseconds steady;
        core::Seconds device;
    };

    /// How far the device clock now lies from where it would stand had it run with the steady clock since the answer.
    core::Seconds deviceStray() const;

    const core::Clock& _device;
    core::Seconds _serverTime = -1;
    std::optional<Answer> _answer;
    /// The device clock has strayed since the last answer. Noticed when the clock is asked whether it is sound.
    mutable bool _hasStrayed = false;
    int _tryTime = 0;
};

}  // namespace player
