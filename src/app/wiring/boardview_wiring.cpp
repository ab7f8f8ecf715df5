/*
 * Joins the board view to the layers that must not depend on it: the screen makers get a way to
 * build a level scene, and the crash helper a way to ask which level is running.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "board/game_model.h"
#include "boardview/level/game_scene.h"
#include "boardview/services.h"
#include "frame/services.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace app {

void wireBoardview(Game& game) {
    game.ui().customManager.makers().gameScene = [](std::optional<int> level) {
        return std::make_unique<boardview::GameScene>(level.value_or(boardview::services().armatureManager.getLevel()));
    };
    game.frame().crashHelper.setLevelSource([]() -> std::optional<int> {
        const boardview::GameScene* scene = boardview::runningLevel();
        // A scene without its background counts as no level, so its model is not asked.
        if (!scene || !scene->getBackground()) return std::nullopt;
        return scene->getGameModel()->getLevel();
    });
}

}  // namespace app
