#pragma once

#include <string_view>

#include "core/json.h"
#include "platform/preferences.h"

namespace player {

/// The keys under which services keep a JSON value between runs.
namespace preference {
inline constexpr std::string_view discountInfo = "discountInfo";
inline constexpr std::string_view superInfo = "superInfo";
inline constexpr std::string_view eventInfo = "eventInfo";
inline constexpr std::string_view rewardList = "rewardList";
inline constexpr std::string_view DownloadInfo = "DownloadInfo";
inline constexpr std::string_view Notificationids = "Notificationids";
}  // namespace preference

/// JSON values in the preference store.
class PreferenceHelper {
public:
    explicit PreferenceHelper(platform::Preferences& preferences) : _preferences(preferences) {}

    /// Absent when nothing is stored, or something that is not JSON.
    core::JsonReader load(std::string_view key) const {
        return core::JsonReader::parse(_preferences.getStringForKey(key));
    }
    void save(std::string_view key, const core::Json& value) { _preferences.setStringForKey(key, value.dump()); }

private:
    platform::Preferences& _preferences;
};

}  // namespace player
