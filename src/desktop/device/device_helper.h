#pragma once

namespace platform {
class NativeBridge;
}

namespace desktop {

/// Stands in for the phone's facts about the application package.
void installDeviceHelper(platform::NativeBridge& bridge);

}  // namespace desktop
