#pragma once

#include <cstdint>

#include "core/clock.h"

namespace player {

/// An estimate of the game server's clock, which the player cannot set. Until the server answers it is the device's.
class ServerClock {
public:
    explicit ServerClock(const core::Clock& device) : _device(device) {}

    /// May hold half a second.
    double getServerTime() const { return static_cast<double>(_device.now()) - _timeDiff; }
    /// The same in whole seconds, as it is stamped and counted down.
    core::Seconds now() const;
    bool isServerTimeGot() const { return _serverTime > 0; }
    /// The device time, or -1 while that lies before the last server time received.
    core::Seconds getTime() const { return _device.now() >= _serverTime ? _device.now() : -1; }
    /// The server has answered, and the estimate has not fallen behind its answer since, as it does only when the
    /// device clock is put back: until the server answers again, its stamps cannot be judged by the estimate.
    bool isSound() const;

    /// The calendar day of `time` in the device's time zone, counted from 1970.
    std::int64_t dayOf(core::Seconds time) const;
    core::Seconds startOfDay(core::Seconds time) const;

    /// A stamp that lies ahead of this clock counts as made now, and is moved to now: so whatever a clock that ran
    /// ahead has stamped waits from the moment the clock came back, and never for the date it gave. Says whether the
    /// stamp moved.
    bool bringBack(core::Seconds& stamp) const;

    /// Whether to ask the server now. A stale stamp gets two tries; then the estimate serves for another half day.
    bool takeSyncTurn();
    /// Takes the answer to a request that was sent at the device time `askedAt`.
    void synchronize(core::Seconds currentTime, core::Seconds askedAt);

private:
    const core::Clock& _device;
    core::Seconds _serverTime = -1;
    double _timeDiff = 0;  ///< Device clock minus server clock.
    int _tryTime = 0;
};

}  // namespace player
