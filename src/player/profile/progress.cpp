#include "player/profile/progress.h"

#include <algorithm>

#include "board/level/level_manager.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

namespace {

/// A game that has won every main level has the last one current, with the gate after it closed.
constexpr Archive::Range kReachableLevels{1, board::kLastMainLevel};
/// That gate leaves a locked record for the level after the last, and no game has a record past it.
constexpr int kLastRecordedLevel = board::kLastMainLevel + 1;
constexpr int kMaxStars = 3;

core::Json savedRecord(const LevelRecord& record) {
    return core::Json::object({{"lock", record.lock}, {"score", record.score}, {"starNum", record.starNum}});
}

LevelRecord loadedRecord(const core::JsonReader& saved) {
    return {.lock = saved["lock"].booleanOr(true),
            .score = saved["score"].count().value_or(0),
            .starNum = std::clamp(saved["starNum"].integerOr(0), 0, kMaxStars)};
}

}  // namespace

void Progress::reset() {
    _curLevel = 1;
    _isLocked = false;
    _levelInfo = {{1, {.lock = false}}};
}

void Progress::serialize(Archive& archive) {
    archive.field("curLevel", _curLevel, kReachableLevels);
    archive.field("isLocked", _isLocked);
    archive.field(
        "levelInfo", [this](const auto& saved) { loadLevels(saved); }, [this] { return savedLevels(); });
    if (archive.isLoading()) openReachedLevels();
}

// Every level up to the current one has been won or opened, so a record that has one of them locked is damaged or
// forged, and would leave the player no level to start.
void Progress::openReachedLevels() {
    for (int level = 1; level <= _curLevel; ++level) _levelInfo[level].lock = false;
}

// The list's `num` has always been 1, however many records its `data` holds. Only a 0 there means anything.
// A level past the current one has only been looked at: the map, the page chooser and the gate at a page's end make
// its record locked and empty, and only winning the level before it, or opening that gate, unlocks it, together with
// making it current. So a record past the current level that holds more is not one that a game can have written.
void Progress::loadLevels(const core::JsonReader& saved) {
    const auto records = numberedEntries(saved["data"], {1, kLastRecordedLevel});
    if (saved["num"].integer() == 0 || records.empty()) return;
    _levelInfo.clear();
    for (const auto& [level, record] : records) {
        const LevelRecord loaded = loadedRecord(record);
        if (level <= _curLevel || loaded == LevelRecord{}) _levelInfo[level] = loaded;
    }
}

core::Json Progress::savedLevels() const {
    const int last = std::max(_curLevel, _levelInfo.empty() ? 0 : _levelInfo.rbegin()->first);
    auto records = core::Json::list();
    for (int level = 1; level <= last; ++level) {
        records.push(level <= _curLevel || _levelInfo.contains(level) ? savedRecord(levelInfo(level)) : core::Json());
    }
    return core::Json::object({{"num", 1}, {"data", records}});
}

std::optional<int> Progress::readCurLevel(const core::JsonReader& user) {
    return readWithin(user["curLevel"], kReachableLevels);
}

void Progress::setCurLevel(int level) {
    _curLevel = level;
    _context.save.saveData();
}

LevelRecord Progress::levelInfo(int level) const {
    const auto found = _levelInfo.find(level);
    return found == _levelInfo.end() ? LevelRecord{} : found->second;
}

int Progress::getTotalStar() const {
    int stars = 0;
    for (const auto& [level, record] : _levelInfo) {
        if (level >= 1 && level <= _curLevel) stars += record.starNum;
    }
    return stars;
}

int Progress::starGate() const {
    return board::levelUnlockConfig(board::pageOfLevel(_curLevel));
}

}  // namespace player
