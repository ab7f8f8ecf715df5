#include "core/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/numbers.h"

namespace core {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosPerMilli = 1'000'000;

}  // namespace

Seconds SystemClock::now() const {
    return std::time(nullptr);
}

// Counted since the device started, including the time that it slept, so that an estimate that runs on it keeps up
// with a device that was put to sleep. No player can set it.
Milliseconds SystemClock::millis() const {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return Milliseconds{time.tv_sec} * 1000 + time.tv_nsec / kNanosPerMilli;
}

Seconds SystemClock::utcOffset() const {
    const std::time_t time = now();
    std::tm local{};
    if (!localtime_r(&time, &local)) return 0;
    return std::clamp<Seconds>(local.tm_gmtoff, -kMostZoneOffset, kMostZoneOffset);
}

Seconds ManualClock::now() const {
    return _start + _elapsedNanos / kNanosPerSecond;
}

Milliseconds ManualClock::millis() const {
    return _elapsedNanos / kNanosPerMilli;
}

void ManualClock::advance(double seconds) {
    _elapsedNanos += std::llround(seconds * kNanosPerSecond);
}

void ManualClock::setNow(Seconds now) {
    _start = now - _elapsedNanos / kNanosPerSecond;
}

Seconds WallSteps::since() const {
    const Seconds stray = _clock.now() - _wall - floorDiv(_clock.millis() - _steady, Milliseconds{1000});
    return stray > _margin || stray < -_margin ? stray : 0;
}

Seconds WallSteps::take() {
    const Seconds step = since();
    if (step != 0) anchor();
    return step;
}

void WallSteps::anchor() {
    _steady = _clock.millis();
    _wall = _clock.now();
}

}  // namespace core
