/*
 * Answers the game's question for the package name with a constant, made into a new string at each
 * call.
 */
#include "desktop/device/device_helper.h"

#include "frame/deploy/deploy_manager.h"
#include "platform/bridge/native_bridge.h"

namespace desktop {

void installDeviceHelper(platform::NativeBridge& bridge) {
    bridge.define(platform::bridge_class::DeviceHelper, "getPackageName",
                  [] { return std::string(frame::kPackageName); });
}

}  // namespace desktop
