#pragma once

#include <string_view>

#include "ui/controls/node_button.h"

namespace player {
struct LevelRecord;
}

namespace screens {

/// A level's number on a button, with its stars. It takes no touches itself: its screen asks `isInButton`.
/// It has no picture until it is given a skin, by the map's rules or by the simpler "local" ones of the copy challenge.
class LevelSprite : public ui::NodeButton {
public:
    struct LocalState {
        bool lock = true;
        bool isCur = false;
        int starNum = 0;
    };

    explicit LevelSprite(int level);

    int getLevel() const { return _level; }
    bool isLocked() const { return _isLocked; }

    /// Hard levels and the Easter window have pictures of their own, and the level to play now breathes.
    void setLock(const player::LevelRecord& record);
    void setLocalLock(LocalState state);
    void lock(bool isLocal = false);
    /// Plays the unlocking, halfway through which the button takes its open skin.
    void unLock(bool isLocal = false, ui::Callback onDone = {});

private:
    struct Look;

    engine::Node& wear(const Look& look, bool isLocked, int stars);

    int _level;
    bool _isLocked = true;
};

}  // namespace screens
