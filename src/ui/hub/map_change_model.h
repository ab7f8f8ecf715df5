#pragma once

namespace player {
class Services;
}

namespace ui {

/// Where the next map scene opens, and what it does on arrival. The level screens write it; the first page of the map
/// acts on it, and clears the three arrival flags when it leaves the stage. Nothing of it is saved.
class MapChangeModel {
public:
    /// The tag of a page's exit door, which comes after those of its level buttons.
    static constexpr int kExitDoorTag = 16;

    explicit MapChangeModel(const player::Services& player) : _player(player) {}

    static int getMaxMap();
    static bool isMapIdValid(int page);
    /// The tag of a level's button on its page, from 1 to 15.
    static int buttonOf(int level);

    /// The level that the map opens at.
    void setLocateLevel(int level) { _locateLevel = level; }
    int getLocateLevel() const { return _locateLevel; }
    int getMoveToLevel() const { return _locateLevel + 1; }

    /// The arrival ends with the start popup of its target.
    void setNeedShowStart(bool show) { _showStartEnable = show; }
    bool needShowStart() const { return _showStartEnable; }
    /// The target is one button further than the locate level.
    void setMoveToNextEnabled(bool enabled) { _moveToNextEnable = enabled; }
    bool isMoveToNextEnabled() const { return _moveToNextEnable; }
    /// The target is newly reached: a button is unlocked before the player's eyes, and the door tries its gate.
    void setUnlockAnimationEnabled(bool enabled) { _unlockAnimationEnable = enabled; }
    bool isUnlockAnimationEnabled() const { return _unlockAnimationEnable; }
    /// Clears the three flags above.
    void resetState() { _showStartEnable = _moveToNextEnable = _unlockAnimationEnable = false; }

    /// The next return from a level goes to the player's current level, not to the one played.
    void setDefaultMap(bool isDefault) { _isDefaultMap = isDefault; }
    bool isDefaultMap() const { return _isDefaultMap; }

    /// The tag of the arrival's target on its page.
    int getLevelTag() const;
    /// Whether the arrival opens the first-time name prompt.
    bool isEditGuideBoxShow() const;

private:
    const player::Services& _player;
    int _locateLevel = 1;
    bool _showStartEnable = false;
    bool _moveToNextEnable = false;
    bool _unlockAnimationEnable = false;
    bool _isDefaultMap = false;
};

}  // namespace ui
