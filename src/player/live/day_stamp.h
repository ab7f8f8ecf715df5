#pragma once

#include <optional>

#include "core/clock.h"

namespace player {

/// When something that comes once a calendar day was last taken, and the zone that the device was in then.
struct DayStamp {
    core::Seconds time = -1;  ///< On the server clock; below 0 for never.
    /// Seconds ahead of UTC. A stamp saved before zones were kept has none, and counts in the zone that the device is
    /// in now, as it always did.
    std::optional<core::Seconds> zone;

    bool isSet() const { return time >= 0; }
    bool operator==(const DayStamp&) const = default;
};

}  // namespace player
