#include "harness/map_play.h"

#include "player/services.h"
#include "ui/services.h"

namespace harness {

void reachLevel(Harness& game, int level) {
    player::Progress& progress = game.game().player().userData.progress;
    for (int won = 1; won < level; ++won) progress.getLevelInfo(won) = {.lock = false, .starNum = 3 - won % 3};
    progress.getLevelInfo(level).lock = false;
    progress.setCurLevel(level);
}

void showMap(Harness& game) {
    ui::Services& ui = game.game().ui();
    ui.mapChangeModel.setLocateLevel(ui.player.userData.progress.getCurLevel());
    ui.customManager.showMap();
    game.step(2);
}

}  // namespace harness
