/*
 * Clears the running level's layer, if a level is running, and then has the hub open the screen
 * that belongs to the level's mode.
 */
#include "screens/level/event_screen.h"

#include "boardview/level/game_scene.h"
#include "ui/services.h"

namespace screens {

void leaveForEventScreen(board::LevelMode mode) {
    if (boardview::GameScene* scene = boardview::runningLevel()) scene->clearLayer();
    ui::CustomManager& hub = ui::services().customManager;
    switch (mode) {
        case board::LevelMode::normal: return hub.addLayerCopy();
        case board::LevelMode::fish: return hub.addLayerDungeons();
        case board::LevelMode::christmas: return hub.addLayerChrismasDun();
    }
}

}  // namespace screens
