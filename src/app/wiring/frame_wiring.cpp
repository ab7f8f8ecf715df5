/*
 * Gives the crash helper a callback that carries its own copy of the update directory, as the
 * local one ends with this function.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "frame/services.h"
#include "frame/updater/update_directory.h"

namespace app {

void wireFrame(Game& game) {
    const frame::UpdateDirectory directory(game.frame().host);
    game.frame().crashHelper.setVersionSource([directory] { return directory.getFlistVersionInfos(); });
}

}  // namespace app
