#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "board/level/level_config.h"
#include "core/result.h"

namespace board {

/// Where a level button stands, in its map page's coordinates.
struct MapPosition {
    int x = 0;
    int y = 0;

    friend bool operator==(MapPosition, MapPosition) = default;
};

/// Loads level records and the map pages' position files. A record is read once and then kept.
class CSVFileReader {
public:
    /// Gives the content of a resource such as "levels/levelConfig_1.txt", or nothing if there is none.
    using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;

    explicit CSVFileReader(ReadFile readFile) : _readFile(std::move(readFile)) {}

    /// The record of a main or event level. An error names the file and, if it is malformed, the line.
    core::Result<LevelConfig> getRecordConfig(int level);
    /// The tutorial board `name` ("5", "2_1") as shown on `level`. It never has the raging ox.
    core::Result<LevelConfig> getGuideConfig(std::string_view name, int level);
    /// The kept record, for readers of targets and star scores; null if it can't be loaded.
    const LevelConfig* findRecord(int level);

    /// The button positions in "images/map/<name>"; none if the file is missing.
    std::vector<MapPosition> getMapPos(std::string_view name) const;

private:
    const core::Result<LevelConfig>& load(const std::string& suffix, int level);

    ReadFile _readFile;
    std::map<std::string, core::Result<LevelConfig>> _records;
};

}  // namespace board
