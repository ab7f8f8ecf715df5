#include "player/live/server_clock.h"

#include <cmath>

#include "core/numbers.h"

namespace player {

core::Seconds ServerClock::now() const {
    return static_cast<core::Seconds>(std::floor(getServerTime()));
}

std::int64_t ServerClock::dayOf(core::Seconds time) const {
    return core::floorDiv(time + _device.utcOffset(), core::kDay);
}

core::Seconds ServerClock::startOfDay(core::Seconds time) const {
    return dayOf(time) * core::kDay - _device.utcOffset();
}

bool ServerClock::bringBack(core::Seconds& stamp) const {
    const core::Seconds current = now();
    if (stamp <= current) return false;
    stamp = current;
    return true;
}

namespace {

/// The estimate starts a second behind the server's answer, so that it never runs ahead of the server.
constexpr double kHeldBack = 1;

}  // namespace

bool ServerClock::isSound() const {
    return isServerTimeGot() && getServerTime() + kHeldBack >= static_cast<double>(_serverTime);
}

bool ServerClock::takeSyncTurn() {
    constexpr double kFreshFor = 12 * core::kHour;
    constexpr int kTries = 2;

    // The server's clock never goes back, so an estimate behind its last answer means that the device clock was put
    // back: the stamp stays as the server gave it, and the server is asked again.
    if (!isSound()) return true;
    if (getServerTime() - static_cast<double>(_serverTime) <= kFreshFor) return false;
    if (++_tryTime <= kTries) return true;
    _tryTime = 0;
    _serverTime = now();
    return false;
}

void ServerClock::synchronize(core::Seconds currentTime, core::Seconds askedAt) {
    const core::Seconds answeredAt = _device.now();
    _tryTime = 0;
    _serverTime = currentTime;
    // The server read its clock halfway through the request. The extra second keeps the estimate from running ahead.
    _timeDiff =
        static_cast<double>(answeredAt - currentTime) - static_cast<double>(answeredAt - askedAt) / 2 + kHeldBack;
}

}  // namespace player
