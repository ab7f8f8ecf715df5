/*
 * Sorts each incoming log line into a bounded list of recent lines and, if its prefix marks an
 * error, into a separate list for takeErrors().
 */
#include "harness/game_log.h"

#include <algorithm>
#include <cstdlib>

#include "frame/crash/crash_helper.h"
#include "frame/localization/localization_manager.h"

namespace harness {
namespace {

constexpr std::size_t kKeptLines = 2000;

}  // namespace

int GameLog::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(_lines, holdsText));
}

void GameLog::add(std::string_view line) {
    if (std::getenv("ZENTRIK_LOG")) fmt::print(stderr, "{}\n", line);
    if (line.starts_with(frame::CrashHelper::kLogPrefix) ||
        line.starts_with(frame::LocalizationManager::kMissingTextPrefix)) {
        _errors.emplace_back(line);
    }
    // Makes room by dropping the oldest line; an error stays in `_errors` even then.
    if (_lines.size() == kKeptLines) _lines.pop_front();
    _lines.emplace_back(line);
}

}  // namespace harness
