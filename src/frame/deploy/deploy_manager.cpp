/*
 * Answers questions about the build from the target platform and the purchase type, and asks the
 * native bridge only after a platform test has passed.
 */
#include "frame/deploy/deploy_manager.h"

#include "core/log.h"
#include "platform/bridge/native_bridge.h"

namespace frame {

DeployManager::DeployManager(platform::TargetPlatform target, platform::NativeBridge& bridge, std::string_view iapType)
    : _target(target), _bridge(bridge), _iapType(iapType) {
    // Logging the platform already calls the bridge, so on a Chinese Android build it must be
    // usable when this object is made.
    if (isChinaAndroidDeploy())
        core::log("DeployManager:cror deploy platform #1\t{}\t{}", getDeployPlatform(), _iapType);
}

std::string DeployManager::getDeployPlatform() const {
    if (!isChinaAndroidDeploy()) return {};
    return _bridge.callForString(platform::bridge_class::Bubble, "getDeployPlatform").value_or("");
}

std::string DeployManager::getGamePackageName() const {
    if (!isAndroid()) return std::string(kPackageName);
    return _bridge.callForString(platform::bridge_class::DeviceHelper, "getPackageName").value_or("");
}

}  // namespace frame
