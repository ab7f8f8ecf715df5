#include "player/live/server_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numbers.h"

namespace player {

namespace {

/// The estimate starts a second behind the server's answer, so that it never runs ahead of the server.
constexpr double kHeldBack = 1;
constexpr double kMillisPerSecond = 1000;

/// The calendar date of `time` in the zone `zone` seconds ahead of UTC, counted in days from 1970-01-01.
std::int64_t dateOf(core::Seconds time, core::Seconds zone) {
    return core::floorDiv(time + zone, core::kDay);
}

}  // namespace

double ServerClock::getServerTime() const {
    if (!_answer) return static_cast<double>(_device.now());
    return _answer->serverTime + static_cast<double>(_device.millis() - _answer->steady) / kMillisPerSecond;
}

core::Seconds ServerClock::now() const {
    return static_cast<core::Seconds>(std::floor(getServerTime()));
}

DayStamp ServerClock::stampDay() const {
    return {.time = now(), .zone = _device.utcOffset()};
}

std::int64_t ServerClock::daysSince(const DayStamp& stamp) const {
    const core::Seconds zoneNow = _device.utcOffset();
    const core::Seconds zoneThen = stamp.zone.value_or(zoneNow);
    const core::Seconds current = now();
    // The days counted in the zone of the stamp and in the zone now, and the dates of now in the zone now against the
    // date of the stamp where it was made: each alone lets a player who moves the zone at the right moments take a day
    // twice, and the three together give nothing more than a day's midnights in both zones.
    const std::int64_t inZoneThen = dateOf(current, zoneThen) - dateOf(stamp.time, zoneThen);
    const std::int64_t inZoneNow = dateOf(current, zoneNow) - dateOf(stamp.time, zoneNow);
    const std::int64_t acrossZones = dateOf(current, zoneNow) - dateOf(stamp.time, zoneThen);
    return std::min({inZoneThen, inZoneNow, acrossZones});
}

core::Seconds ServerClock::startOfDay(core::Seconds time) const {
    const core::Seconds zone = _device.utcOffset();
    return dateOf(time, zone) * core::kDay - zone;
}

bool ServerClock::isDeviceRight() const {
    return isSound() && std::abs(_device.now() - now()) <= kDriftMargin;
}

bool ServerClock::bringBack(core::Seconds& stamp) const {
    const core::Seconds current = now();
    if (stamp <= current) return false;
    stamp = current;
    return true;
}

core::Seconds ServerClock::deviceStray() const {
    const core::Milliseconds ran = _device.millis() - _answer->steady;
    return std::abs(_device.now() - _answer->device - core::floorDiv(ran, core::Milliseconds{1000}));
}

bool ServerClock::isSound() const {
    if (!_answer || !isServerTimeGot()) return false;
    if (!_hasStrayed && deviceStray() > kDriftMargin) _hasStrayed = true;
    return !_hasStrayed;
}

bool ServerClock::takeSyncTurn() {
    constexpr double kFreshFor = 12 * core::kHour;
    constexpr int kTries = 2;

    // The estimate no longer agrees with the device clock, which the player may have set, or the device slept: only
    // the server can say which is right, so it is asked at every turn until it answers.
    if (!isSound()) return true;
    if (getServerTime() - static_cast<double>(_serverTime) <= kFreshFor) return false;
    if (++_tryTime <= kTries) return true;
    _tryTime = 0;
    _serverTime = now();
    return false;
}

void ServerClock::synchronize(core::Seconds currentTime, core::Milliseconds askedAt) {
    const core::Milliseconds answeredAt = _device.millis();
    _tryTime = 0;
    _serverTime = currentTime;
    _hasStrayed = false;
    // The server read its clock halfway through the request. The second held back keeps the estimate from running
    // ahead.
    const double halfWay = static_cast<double>(answeredAt - askedAt) / kMillisPerSecond / 2;
    double estimate = static_cast<double>(currentTime) + halfWay - kHeldBack;
    // An answer a little behind what the estimate read took longer one way than the other, or the steady clock ran a
    // little fast: the estimate does not go back for it, so that nothing stamped just now lies ahead of it. A server
    // clock put back further is followed.
    if (_answer) {
        const double shown = getServerTime();
        if (shown > estimate && shown - estimate <= static_cast<double>(kDriftMargin)) estimate = shown;
    }
    _answer = Answer{.serverTime = estimate, .steady = answeredAt, .device = _device.now()};
}

}  // namespace player
