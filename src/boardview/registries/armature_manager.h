#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boardview/vocabulary.h"

namespace boardview {

/// Hands out the animations of the board by id, and keeps those that come back for the next use.
/// All of them come playing their first movement.
class ArmatureManager {
public:
    ArmatureManager();
    ~ArmatureManager();

    /// The level about to be played, on its way from a start popup to the level scene.
    void setLevel(int level) { _level = level; }
    int getLevel() const { return _level; }

    /// Loads one file of animations, and answers true once none is left.
    bool loadArmatureSource();
    /// Makes one of the animations that a level needs many of, and answers true once there are enough.
    bool preSaveArmature();
    /// Calls preSaveArmature as often as fits into a frame of that length, and answers as its last call.
    bool preSaveFor(float seconds);

    std::unique_ptr<Animation> getArmature(Obs id);
    static std::unique_ptr<Animation> getArmatureWithNoRecycle(Obs id);
    /// Takes an animation off its parent and keeps it, reset and without handlers. Handles to it stay valid.
    void recycleArmature(Animation& armature);

    /// A new child of `parent`, for its owner to end.
    Animation& createArmature(Obs id, Vec2 position, int z, Node& parent);
    /// A new child of `parent` that goes back to its pool when its movement completes.
    Animation& playOnce(Obs id, Vec2 position, int z, Node& parent);

    /// How many wait in the pools.
    std::size_t idleCount() const;
    void printCount() const;

private:
    using Pool = std::vector<std::unique_ptr<Animation>>;

    Pool& poolOf(std::string_view name);

    std::map<std::string, Pool, std::less<>> _armatureArray;
    /// The files still to load; absent until the first is asked for.
    std::optional<std::vector<std::string>> _loadingArray;
    int _getCount = 0;
    int _recyleCount = 0;
    int _level = 1;
};

}  // namespace boardview
