#pragma once

#include <map>
#include <optional>

#include "core/json.h"
#include "player/context.h"

namespace player {

class Archive;

struct LevelRecord {
    bool lock = true;
    int score = 0;
    int starNum = 0;

    bool operator==(const LevelRecord&) const = default;
};

/// How far the player has come: the record of every level, and the gate at the end of a map page.
class Progress {
public:
    explicit Progress(const Context& context) : _context(context) { reset(); }

    void reset();
    void serialize(Archive& archive);

    /// The current level of a saved record, read as serialize() reads it: absent when it has none that a game writes.
    static std::optional<int> readCurLevel(const core::JsonReader& user);

    /// The highest unlocked main level.
    int getCurLevel() const { return _curLevel; }
    void setCurLevel(int level);

    /// The record to change in place, made locked and empty when missing. The caller marks the save.
    LevelRecord& getLevelInfo(int level) { return _levelInfo[level]; }
    /// The record to look at; locked and empty when missing.
    LevelRecord levelInfo(int level) const;
    /// The stars of levels 1 to the current one.
    int getTotalStar() const;

    /// The last level of a page is won and the next page waits. Its setter leaves the save mark to the caller.
    bool needUnlock() const { return _isLocked; }
    void setLock(bool isLocked) { _isLocked = isLocked; }
    /// The stars that open the gate of the current level's page.
    int starGate() const;
    bool checkStar() const { return getTotalStar() >= starGate(); }

private:
    void loadLevels(const core::JsonReader& saved);
    void openReachedLevels();
    core::Json savedLevels() const;

    const Context& _context;
    int _curLevel = 1;
    bool _isLocked = false;
    std::map<int, LevelRecord> _levelInfo;
};

}  // namespace player
