#pragma once

#include <fmt/core.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "frame/localization/placeholders.h"
#include "platform/device.h"

namespace frame {

/// The game's texts in the language that the device had at start-up: Japanese, or else English.
class LocalizationManager {
public:
    /// Starts the log line of each key that has no text.
    static constexpr std::string_view kMissingTextPrefix = "missing text: ";

    /// `textsJson` maps each key to its "en", "cn" and "jp". The device must outlive the manager.
    LocalizationManager(const platform::Device& device, std::string_view textsJson);

    /// The text of `key`; its English text where it is not translated; "" for a key that has none.
    std::string getLocalizedString(std::string_view key, bool forceEnglish = false) const;
    /// The text of `key` with its "{}" or "{0}" placeholders filled.
    template <class... Values>
    std::string format(std::string_view key, const Values&... values) const {
        const std::array<std::string, sizeof...(Values)> texts{fmt::format("{}", values)...};
        return fillPlaceholders(getLocalizedString(key), texts);
    }

    bool isJapanese() const { return _isJapanese; }
    /// Whether the device's language has become, or stopped being, Japanese since start-up.
    bool checkLanguageChange() const;

private:
    struct Entry {
        std::string en;
        std::string jp;
    };

    const platform::Device& _device;
    bool _isJapanese;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace frame
