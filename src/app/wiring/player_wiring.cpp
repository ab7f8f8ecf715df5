/*
 * Builds the player's services out of the frame's, and joins them to the app's life cycle.
 * makePlayer() has to come first, since wirePlayer() works on the player that the game already
 * holds.
 */
#include "app/game.h"
#include "app/my_app.h"
#include "app/wiring/wiring.h"
#include "frame/services.h"
#include "player/services.h"

namespace app {

std::unique_ptr<player::Services> makePlayer(frame::Services& frame, player::Presenter& presenter) {
    // Designated initialisers must follow the order in which player::Platform declares its
    // members, so a new one goes in at its declared place.
    const player::Platform platform{.config = frame.host.config,
                                    .clock = frame.host.clock,
                                    .random = frame.host.random,
                                    .files = frame.host.files,
                                    .preferences = frame.host.preferences,
                                    .writes = frame.host.writes,
                                    .iapHelper = frame.host.iapHelper,
                                    .bridge = frame.bridge,
                                    .deploy = frame.deployManager,
                                    .localization = frame.localization,
                                    .commands = frame.commands,
                                    .crashHelper = frame.crashHelper,
                                    .schedule = frame.scheduleManager};
    return std::make_unique<player::Services>(platform, presenter);
}

void wirePlayer(Game& game) {
    player::Services& player = game.player();
    game.frame().channel = player.clientManager.getChannel();
    // The handlers hold a plain reference to the player's services, which therefore have to live
    // for as long as the app may call them.
    game.gameApp().whenEnteringBackground([&player] { player.onEnterBackground(); });
    game.gameApp().whenEnteringForeground([&player] { player.onEnterForeground(); });
    game.gameApp().whenResumed([&player] { player.onResume(); });
    // Comes last, so that whatever it sets off finds the frame's channel set and the three
    // handlers in place.
    player.start();
}

}  // namespace app
