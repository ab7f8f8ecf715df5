#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/level/csv_file_reader.h"

namespace levels {

/// One level file.
struct Record {
    /// "levelConfig_12" or "levelConfig_guide2_1".
    std::string name;
    bool isGuide = false;
    /// Its `level` is the level that it is, or whose tutorial it is.
    core::Result<board::LevelConfig> config;
};

/// A reader of the records in `root`/levels, where `root` is the assets folder or the built resources.
board::CSVFileReader readerOf(const std::filesystem::path& root);

/// The numbers of the main and event levels in `root`/levels, rising.
std::vector<int> listLevels(const std::filesystem::path& root);

/// Every record in `root`/levels: the levels by number, then the tutorial boards.
std::vector<Record> loadCatalogue(const std::filesystem::path& root);

}  // namespace levels
