/*
 * Answers questions about the process's surroundings from its environment variables and its own
 * link in /proc; a variable that is unset reads the same as an empty one.
 */
#include "platform/environment.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files/path.h"

namespace platform {
namespace {

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string packageFolder() {
    return asFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string());
}

core::Result<std::string> defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over, and HOME decides.
    if (const auto data = variable("XDG_DATA_HOME"); data.starts_with('/')) return asFolder(data) + "zentrik/";
    if (const auto home = variable("HOME"); !home.empty()) return asFolder(home) + ".local/share/zentrik/";
    return core::Error{"there is no home folder to keep the game's data in; name one with --data-dir"};
}

Language localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = variable(name);
        if (locale.empty()) continue;
        // Cuts off territory, encoding and modifier: "ja_JP.UTF-8" becomes "ja". The first
        // variable that isn't empty decides, even when its language is neither of the two.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        if (language == "ja") return Language::japanese;
        return language == "en" ? Language::english : Language::other;
    }
    return Language::english;
}

}  // namespace platform
