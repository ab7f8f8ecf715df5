/*
 * Turns level numbers into button tags and decides where an arrival on the map ends, from the
 * stored locate level and the player's progress.
 */
#include "ui/hub/map_change_model.h"

#include "board/level/level_manager.h"
#include "player/services.h"

namespace ui {
namespace {

/// A guest is asked for a name on reaching this level.
constexpr int kNamePromptLevel = 6;

}  // namespace

int MapChangeModel::getMaxMap() {
    return board::kPageCount;
}

bool MapChangeModel::isMapIdValid(int page) {
    return page >= 1 && page <= getMaxMap();
}

int MapChangeModel::buttonOf(int level) {
    // Shifting by one keeps a page's last level from becoming 0: with 15 to a page, level 15 gives
    // 15 and level 16 gives 1.
    return (level - 1) % board::kLevelsPerPage + 1;
}

int MapChangeModel::getLevelTag() const {
    const player::Progress& progress = _player.userData.progress;
    const int tag = buttonOf(_locateLevel);
    const bool waitsAtGate =
        tag == board::kLevelsPerPage && _locateLevel == progress.getCurLevel() && progress.needUnlock();
    // Both reasons together still add only one, so from button 15 the target is 16, the exit door.
    return waitsAtGate || _moveToNextEnable ? tag + 1 : tag;
}

bool MapChangeModel::isEditGuideBoxShow() const {
    return _player.userData.progress.getCurLevel() == kNamePromptLevel && getMoveToLevel() == kNamePromptLevel &&
           _player.userData.identity.isEditGuidePlay() && !_player.social.hasFacebookLogin;
}

}  // namespace ui
