#pragma once

namespace platform {
class NativeBridge;
}

namespace desktop {

/// Stands in for the phone's statistics, analytics and notifications by writing them to the log.
void installReportLog(platform::NativeBridge& bridge);

}  // namespace desktop
