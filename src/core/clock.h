#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace core {

/// A duration, or a moment counted from 1970-01-01 UTC.
using Seconds = std::int64_t;
using Milliseconds = std::int64_t;

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
inline constexpr Seconds kDay = 24 * kHour;
inline constexpr Seconds kWeek = 7 * kDay;

/// No zone lies a day or more from UTC: what a device reports beyond that is read as this.
inline constexpr Seconds kMostZoneOffset = kDay - 1;

/// What is left at `now` of a paid period that began at `start` and lasts `length`. A clock that reads before the start
/// was put back while nothing watched it, and the period is whole: no reading of a clock that the player can set
/// shortens what was paid for. A period watched as the clock is set moves its start with WallSteps.
constexpr Seconds periodLeft(Seconds start, Seconds length, Seconds now) {
    if (length <= 0) return 0;
    if (now < start) return length;
    return std::clamp<Seconds>(start + length - now, 0, length);
}

/// Everything in the game advances in steps of this length.
inline constexpr int kTicksPerSecond = 60;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

/// The device's clocks. Injected, so that tests can run on virtual time.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, which the player can set.
    virtual Seconds now() const = 0;
    /// A clock that never runs backwards, counted from an arbitrary moment.
    virtual Milliseconds millis() const = 0;
    /// How far local time is ahead of UTC, in the zone that the device is in now: within kMostZoneOffset.
    virtual Seconds utcOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    Seconds now() const override;
    Milliseconds millis() const override;
    Seconds utcOffset() const override;
};

/// How far a device's wall clock has been set, ahead or back, beyond the time that its steady clock has seen pass,
/// since the last step that it told of. A paid period whose start moves with each step neither shortens nor lengthens
/// when the player sets the clock: what was left at the last reading is left, and runs down as time passes. A stray
/// within `margin` is the drift or slew of a time service, and is left to it.
class WallSteps {
public:
    WallSteps(const Clock& clock, Seconds margin) : _clock(clock), _margin(margin) { anchor(); }

    /// The step since the last one taken, or 0 while the wall clock keeps with the steady one within the margin.
    Seconds since() const;
    /// The same, after which the clock as it reads now counts as kept.
    Seconds take();

private:
    void anchor();

    const Clock& _clock;
    Seconds _margin;
    Seconds _wall = 0;
    Milliseconds _steady = 0;
};

/// A clock that moves only when told to, in UTC until it is given a zone. May be read from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Seconds start = kDefaultStart) : _start(start) {}

    Seconds now() const override;
    Milliseconds millis() const override;
    Seconds utcOffset() const override { return _zone; }

    void advance(double seconds);
    /// Lets time pass until the wall clock reads `moment`, which lies ahead: both clocks move.
    void advanceTo(Seconds moment) { advance(static_cast<double>(moment - now())); }
    /// Sets the wall clock alone, as a player would.
    void setNow(Seconds now);
    /// Moves the device to the zone `offset` seconds ahead of UTC, as a player or a time service does: no clock moves.
    void setZone(Seconds offset) { _zone = std::clamp(offset, -kMostZoneOffset, kMostZoneOffset); }

private:
    static constexpr Seconds kDefaultStart = 1'800'000'000;

    std::atomic<Seconds> _start;
    std::atomic<std::int64_t> _elapsedNanos = 0;
    std::atomic<Seconds> _zone = 0;
};

}  // namespace core
