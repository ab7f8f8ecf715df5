/*
 * Reads the English and Japanese texts into a map once and answers lookups from it in the language
 * fixed at construction. The device is asked again only to tell whether its language has changed
 * since.
 */
#include "frame/localization/localization_manager.h"

#include "core/json.h"
#include "core/log.h"
#include "engine/runtime/file_source.h"

namespace frame {

LocalizationManager::LocalizationManager(const platform::Device& device, std::string_view textsJson)
    : _device(device), _isJapanese(device.language == platform::Language::japanese) {
    for (const auto& [key, entry] : core::JsonReader::parse(textsJson).members(engine::kMostResourceEntries)) {
        // emplace leaves an entry that is already there, so the first of a repeated key wins.
        _entries.emplace(key, Entry{entry["en"].textOr(), entry["jp"].textOr()});
    }
}

std::string LocalizationManager::getLocalizedString(std::string_view key, bool forceEnglish) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        // An empty key gives an empty text without a log line.
        if (!key.empty()) core::log("{}{}", kMissingTextPrefix, key);
        return {};
    }
    const Entry& entry = found->second;
    return _isJapanese && !forceEnglish && !entry.jp.empty() ? entry.jp : entry.en;
}

bool LocalizationManager::checkLanguageChange() const {
    return _isJapanese != (_device.language == platform::Language::japanese);
}

}  // namespace frame
