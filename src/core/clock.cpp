#include "core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace core {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosPerMilli = 1'000'000;

}  // namespace

Seconds SystemClock::now() const {
    return std::time(nullptr);
}

Milliseconds SystemClock::millis() const {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

Seconds SystemClock::utcOffset() const {
    const std::time_t time = now();
    std::tm local{};
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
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

}  // namespace core
