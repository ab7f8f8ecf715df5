#include "player/profile/energy.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/amounts.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

namespace {

std::string minutesAndSeconds(core::Seconds time) {
    return fmt::format("{:02}:{:02}", time % core::kHour / core::kMinute, time % core::kMinute);
}

}  // namespace

void Energy::serialize(Archive& archive) {
    // What is saved, and what a clock come back judges, is the period as the clock reads now.
    if (!archive.isLoading()) followClock();
    if (archive.isLoading()) _saved.heart = kFull;
    archive.count("heart", _saved.heart, kMostHeld);
    archive.stamp("timeStamp", _saved.timeStamp, StampClock::device);
    archive.stamp("unlimitTimeStamp", _saved.unlimitTimeStamp, StampClock::device);
    archive.field("unlimitDuration", _saved.unlimitDuration);
    // A longer period is read as the longest, as a booster's life is.
    _saved.unlimitDuration = std::clamp<core::Seconds>(_saved.unlimitDuration, 0, kLongestUnlimit);
}

void Energy::checkUnlimitInfo(const core::JsonReader& user) {
    const auto wasUnlimited = user["isUnlimit"].boolean();
    if (wasUnlimited == true) _saved.unlimitTimeStamp = _saved.timeStamp;
    if (wasUnlimited == false) _saved.unlimitDuration = 0;
}

bool Energy::costEnergy() {
    if (isUnlimit()) return true;
    if (_saved.heart < kLevelCost) return false;
    const bool wasFull = isHeartFull();
    _saved.heart -= kLevelCost;
    if (wasFull && !isHeartFull()) _saved.timeStamp = _context.deviceClock.now();
    refreshData();
    return true;
}

void Energy::addHeart(int amount) {
    if (isUnlimit()) return;
    addWithin(_saved.heart, amount, kMostHeld);
    refreshData();
}

void Energy::refreshData() {
    const core::Seconds elapsed = _context.deviceClock.now() - _saved.timeStamp;
    if (!isHeartFull() && elapsed > kRegeneration) {
        const std::int64_t points = elapsed / kRegeneration;
        _saved.heart = static_cast<int>(std::min<std::int64_t>(_saved.heart + points, kFull));
        _saved.timeStamp += points * kRegeneration;
    }
    _context.presenter.updateLayerMainFrame();
    _context.save.saveData();
}

std::string Energy::getTime() {
    followClock();
    if (const core::Seconds left = unlimitLeft(); left > 0) {
        _wasUnlimit = true;
        if (left < core::kHour) return minutesAndSeconds(left);
        return fmt::format("{:02}:{}", left / core::kHour, minutesAndSeconds(left));
    }
    // A period that the device clock reads as over is over for good only while that clock reads true: one set ahead
    // and put back again finds the period as it was.
    if (_saved.unlimitDuration > 0 && _context.serverClock.isDeviceRight()) _saved.unlimitDuration = 0;
    // The counters show a period of unlimited energy differently, and nothing else tells them that it has run out.
    const bool periodHasEnded = std::exchange(_wasUnlimit, false);
    if (periodHasEnded || (!isHeartFull() && untilNextPoint() < 0)) refreshData();
    return isHeartFull() ? "" : minutesAndSeconds(untilNextPoint());
}

core::Seconds Energy::getMaxHeartDeltaTime() const {
    if (isHeartFull() || isUnlimit()) return 0;
    return (kFull - 1 - _saved.heart) * kRegeneration + untilNextPoint();
}

bool Energy::isUnlimit() const {
    return unlimitLeft() > 0;
}

core::Seconds Energy::unlimitLeft() const {
    if (_saved.unlimitDuration <= 0) return 0;
    return core::periodLeft(_saved.unlimitTimeStamp + _steps.since(), _saved.unlimitDuration,
                            _context.deviceClock.now());
}

void Energy::followClock() {
    const core::Seconds step = _steps.take();
    if (_saved.unlimitDuration > 0) _saved.unlimitTimeStamp += step;
}

void Energy::setUnlimit(core::Seconds duration) {
    // The period starts again now with what is left of it, so that its length is all that a bound needs.
    followClock();
    const core::Seconds left = unlimitLeft();
    _saved.unlimitTimeStamp = _context.deviceClock.now();
    _saved.unlimitDuration = std::min(left + std::max<core::Seconds>(duration, 0), kLongestUnlimit);
    refreshData();
}

int Energy::unlimitRoom() const {
    return static_cast<int>(std::max<core::Seconds>(kLongestAsked - unlimitLeft(), 0) / kUnlimitUnit);
}

core::Seconds Energy::untilNextPoint() const {
    return _saved.timeStamp + kRegeneration - _context.deviceClock.now();
}

}  // namespace player
