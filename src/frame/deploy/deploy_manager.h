#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"

namespace platform {
class NativeBridge;
}

namespace frame {

/// The application's package id, wherever the phone side can't be asked for it.
inline constexpr std::string_view kPackageName = "com.brisvane.zentrik";

/// The platform tests that guard every native call, and the facts of the distribution channel.
class DeployManager {
public:
    static constexpr std::string_view IAP_CHINA = "iap_cn";
    static constexpr std::string_view IAP_GOOGLEPLAY = "googleplay";

    DeployManager(platform::TargetPlatform target, platform::NativeBridge& bridge,
                  std::string_view iapType = IAP_GOOGLEPLAY);

    bool isAndroid() const { return _target == platform::TargetPlatform::android; }
    bool isIOS() const {
        return _target == platform::TargetPlatform::iPhone || _target == platform::TargetPlatform::iPad;
    }
    bool isChinaAndroidDeploy() const { return _iapType == IAP_CHINA && isAndroid(); }

    /// The Chinese distribution platform; "" for any other build.
    std::string getDeployPlatform() const;
    /// The package id, which every server request carries as `game`; "" when the phone side fails to give it.
    std::string getGamePackageName() const;

private:
    platform::TargetPlatform _target;
    platform::NativeBridge& _bridge;
    std::string _iapType;
};

}  // namespace frame
