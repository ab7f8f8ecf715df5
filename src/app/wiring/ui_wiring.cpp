/*
 * Fills the hub's makers area by area, then ties the hub to the app's life cycle: a return to the
 * foreground resets the touch information, and a resume refreshes the main frame icon and pauses
 * the game.
 */
#include "app/game.h"
#include "app/my_app.h"
#include "app/wiring/wiring.h"
#include "ui/services.h"

namespace app {

void wireUi(Game& game) {
    ui::CustomManager& hub = game.ui().customManager;
    wireEventScreens(hub.makers());
    wireLevelScreens(hub.makers());
    wireSocialScreens(hub.makers());
    wireStoreScreens(hub.makers());
    wireMapScreens(hub.makers());
    wireMetaScreens(hub.makers());

    game.gameApp().whenEnteringForeground([&hub] { hub.sendEvent(ui::EVENT_RESET_TOUCH_INFO); });
    game.gameApp().whenResumed([&hub] {
        hub.updateMainFrameIcon(true);
        hub.pauseGame();
    });
}

}  // namespace app
