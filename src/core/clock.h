#pragma once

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
    /// How far local time is ahead of UTC.
    virtual Seconds utcOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    Seconds now() const override;
    Milliseconds millis() const override;
    Seconds utcOffset() const override;
};

/// A clock in UTC that moves only when told to. May be read from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Seconds start = kDefaultStart) : _start(start) {}

    Seconds now() const override;
    Milliseconds millis() const override;
    Seconds utcOffset() const override { return 0; }

    void advance(double seconds);
    /// Lets time pass until the wall clock reads `moment`, which lies ahead: both clocks move.
    void advanceTo(Seconds moment) { advance(static_cast<double>(moment - now())); }
    /// Sets the wall clock alone, as a player would.
    void setNow(Seconds now);

private:
    static constexpr Seconds kDefaultStart = 1'800'000'000;

    std::atomic<Seconds> _start;
    std::atomic<std::int64_t> _elapsedNanos = 0;
};

}  // namespace core
