#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/deploy/deploy_manager.h"
#include "platform/bridge/bridge_classes.h"
#include "platform/bridge/native_bridge.h"

namespace player {

/// The bridge to the phone side, which exists on Android only: elsewhere every call fails without being made.
class Phone {
public:
    Phone(const frame::DeployManager& deploy, platform::NativeBridge& bridge) : _deploy(deploy), _bridge(bridge) {}

    bool isAndroid() const { return _deploy.isAndroid(); }
    bool isIOS() const { return _deploy.isIOS(); }

    bool call(std::string_view className, std::string_view method, const platform::BridgeArguments& arguments = {}) {
        return isAndroid() && _bridge.call(className, method, arguments);
    }
    std::optional<std::string> callForString(std::string_view className, std::string_view method) {
        return isAndroid() ? _bridge.callForString(className, method) : std::nullopt;
    }

private:
    const frame::DeployManager& _deploy;
    platform::NativeBridge& _bridge;
};

}  // namespace player
