/*
 * Turns the file names under `levels` into sorted records and loads their configs through a reader
 * bound to the root folder. Both listings use the same scan, so they agree in order and in the
 * names they skip.
 */
#include "levels/catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/text.h"

namespace levels {
namespace {

constexpr std::string_view kPrefix = "levelConfig_";
constexpr std::string_view kGuide = "guide";

struct RecordName {
    bool isGuide = false;
    int level = 0;
    std::string board;

    // Compares the members as declared: levels come before guides because false sorts before true,
    // then numbers rise, then `board` breaks ties.
    friend auto operator<=>(const RecordName&, const RecordName&) = default;
};

std::optional<RecordName> parseName(std::string_view stem) {
    if (!stem.starts_with(kPrefix)) return std::nullopt;
    stem.remove_prefix(kPrefix.size());
    const bool isGuide = stem.starts_with(kGuide);
    if (isGuide) stem.remove_prefix(kGuide.size());
    // For "levelConfig_guide2_1" the stem is now "2_1": the level is 2, while `board` keeps "2_1".
    // For "levelConfig_12" the whole rest must be the number.
    const auto level = core::parseInteger(isGuide ? stem.substr(0, stem.find('_')) : stem);
    if (!level) return std::nullopt;
    return RecordName{isGuide, static_cast<int>(*level), std::string(stem)};
}

std::vector<RecordName> namesIn(const std::filesystem::path& folder) {
    std::vector<RecordName> names;
    // With an error code, a folder that can't be opened gives an empty range instead of an
    // exception.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missingFolder)) {
        if (const auto name = parseName(entry.path().stem().string())) names.push_back(*name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

board::CSVFileReader readerOf(const std::filesystem::path& root) {
    // The lambda holds its own copy of `root`, so the reader may outlive the argument.
    return board::CSVFileReader([root](const std::string& path) -> std::optional<std::string> {
        const std::ifstream file(root / path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    });
}

std::vector<int> listLevels(const std::filesystem::path& root) {
    std::vector<int> numbers;
    for (const RecordName& name : namesIn(root / "levels")) {
        if (!name.isGuide) numbers.push_back(name.level);
    }
    return numbers;
}

std::vector<Record> loadCatalogue(const std::filesystem::path& root) {
    auto reader = readerOf(root);
    std::vector<Record> records;
    for (const auto& [isGuide, level, board] : namesIn(root / "levels")) {
        records.push_back({std::string(kPrefix).append(isGuide ? kGuide : "").append(board), isGuide,
                           isGuide ? reader.getGuideConfig(board, level) : reader.getRecordConfig(level)});
    }
    return records;
}

}  // namespace levels
