/*
 * Reads level records and map positions through the _readFile callback. A record is parsed on
 * first use and kept under its file suffix, and so is a failure, so a missing or malformed file
 * isn't read again. Map positions are read anew on each call.
 */
#include "board/level/csv_file_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/level/level_parser.h"
#include "core/text.h"

namespace board {
namespace {

/// Far more than a page holds; keeps a broken count from filling the memory.
constexpr int kMaxMapPositions = 1000;

/// Takes the next run of digits off `text`; 0 when there is none.
int getNextInt(std::string_view& text) {
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::size_t kMaxDigits = 9;
    // Everything that is no digit only separates, even a minus sign: "12,-5" gives 12 and then 5.
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    // Nine digits always fit an int. The rest of a longer run is dropped, as the whole run has
    // already left `text`.
    return static_cast<int>(core::parseInteger(digits.substr(0, kMaxDigits)).value_or(0));
}

}  // namespace

core::Result<LevelConfig> CSVFileReader::getRecordConfig(int level) {
    return load(std::to_string(level), level);
}

core::Result<LevelConfig> CSVFileReader::getGuideConfig(std::string_view name, int level) {
    auto config = load(fmt::format("guide{}", name), level);
    if (config) {
        // Changes a copy. The kept record may have been loaded for another level, so the number is
        // set again.
        config->level = level;
        config->extraType = 0;
    }
    return config;
}

const LevelConfig* CSVFileReader::findRecord(int level) {
    const auto& record = load(std::to_string(level), level);
    // The pointer stays good while the reader lives, since a std::map doesn't move its entries and
    // none is erased here.
    return record ? &*record : nullptr;
}

std::vector<MapPosition> CSVFileReader::getMapPos(std::string_view name) const {
    const std::string content = _readFile(fmt::format("images/map/{}", name)).value_or("");
    std::string_view text = content;
    std::vector<MapPosition> positions(std::min(getNextInt(text), kMaxMapPositions));
    // Braces evaluate from left to right, so x is read before y. Positions that the file lacks
    // become 0, 0.
    for (MapPosition& position : positions) position = {getNextInt(text), getNextInt(text)};
    return positions;
}

const core::Result<LevelConfig>& CSVFileReader::load(const std::string& suffix, int level) {
    if (const auto kept = _records.find(suffix); kept != _records.end()) return kept->second;

    const std::string path = fmt::format("levels/levelConfig_{}.txt", suffix);
    const auto text = _readFile(path);
    auto record = text ? parseLevel(*text, path) : core::Error{fmt::format("{}: no such level file", path)};
    if (record) record->level = level;
    return _records.emplace(suffix, std::move(record)).first->second;
}

}  // namespace board
