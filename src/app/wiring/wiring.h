#pragma once

#include <memory>

#include "desktop/store/billing.h"

namespace frame {
class Services;
}

namespace player {
class Presenter;
class Services;
}  // namespace player

namespace ui {
struct ScreenMakers;
}

// Each of these joins one layer to the others: the interfaces by which it calls upwards, and its part in the life
// cycle. What it connects lives as long as the game.
namespace app {

class Game;

void wireFrame(Game& game);

std::unique_ptr<player::Services> makePlayer(frame::Services& frame, player::Presenter& presenter);
/// Also loads the profile.
void wirePlayer(Game& game);

/// Also gives the hub its screens, from one file for each area.
void wireUi(Game& game);
void wireBoardview(Game& game);

void wireEventScreens(ui::ScreenMakers& makers);
void wireLevelScreens(ui::ScreenMakers& makers);
void wireSocialScreens(ui::ScreenMakers& makers);
void wireStoreScreens(ui::ScreenMakers& makers);
/// The stand-in store names a pack by the title of the poster that sells it, and a diamond row by what it gives.
desktop::Listing storeListing(const Game& game);
void wireMapScreens(ui::ScreenMakers& makers);
void wireMetaScreens(ui::ScreenMakers& makers);

}  // namespace app
