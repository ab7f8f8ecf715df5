#include "engine/host/frame_pacer.h"

#include "engine/runtime/director.h"

namespace engine {
namespace {

/// A tick may come this much early, so that the wait never makes a frame miss the display's refresh.
constexpr double kSlackSeconds = kTickSeconds / 2;

}  // namespace

double FramePacer::timeToWait(double now) const {
    return std::max(0.0, _due.value_or(now) - kSlackSeconds - now);
}

int FramePacer::takeTicks(double now) {
    const double due = _due.value_or(now);
    const double ticks = 1 + std::floor(std::max(0.0, now - due) / kTickSeconds);
    _due = ticks > kMostTicksPerFrame ? now + kTickSeconds : due + ticks * kTickSeconds;
    return static_cast<int>(std::min<double>(ticks, kMostTicksPerFrame));
}

}  // namespace engine
