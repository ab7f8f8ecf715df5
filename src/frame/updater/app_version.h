#pragma once

#include <optional>
#include <string>

namespace frame {

/// The versions of the core, of the native part and of the resources.
struct AppVersion {
    int coreVersion = 0;
    int cppVersion = 0;
    int resVersion = 0;

    /// Also true when the resource versions are equal: an update must beat the package to be kept.
    bool isVersionNewerThan(const AppVersion& other) const {
        return coreVersion > other.coreVersion || cppVersion > other.cppVersion || resVersion >= other.resVersion;
    }
    /// Such as "1_1_28".
    std::string toString() const {
        return std::to_string(coreVersion) + '_' + std::to_string(cppVersion) + '_' + std::to_string(resVersion);
    }
    bool operator==(const AppVersion&) const = default;
};

/// The versions of the two copies of the game's data; absent where there is no manifest.
struct FlistVersionInfos {
    std::optional<AppVersion> upd;
    std::optional<AppVersion> app;
};

}  // namespace frame
