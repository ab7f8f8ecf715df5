/*
 * Fills the maker slots for the screens around a level. Nothing is built here: a slot is only
 * assigned, and its screen comes into being when the slot is called. Makers from makeInLevel put
 * the running level's model in front of the caller's arguments, while the others go through
 * ui::make or the screen's own create function.
 */
#include "app/wiring/wiring.h"
#include "boardview/level/game_scene.h"
#include "screens/level/guide/layer_guide.h"
#include "screens/level/offers/layer_buy.h"
#include "screens/level/offers/layer_choose_boost.h"
#include "screens/level/offers/layer_end_buy.h"
#include "screens/level/overlays/layer_deer.h"
#include "screens/level/overlays/layer_target.h"
#include "screens/level/pause/layer_pause.h"
#include "screens/level/pause/layer_sure_quit.h"
#include "screens/level/result/layer_adventure_end.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/level/start/layer_start.h"
#include "screens/level/transition/layer_entering.h"
#include "ui/hub/screen_makers.h"

namespace app {
namespace {

/// The maker of a screen about the running level, which makes nothing outside a level.
template <class Screen>
constexpr auto makeInLevel = [](auto... args) -> std::unique_ptr<Screen> {
    // The model is looked up at each call and not when the slot is filled, so one maker serves
    // level after level without keeping an old pointer.
    board::GameModel* level = boardview::runningModel();
    // The model is dereferenced here, so null has to be ruled out first; the caller then gets a
    // null screen.
    return level ? std::make_unique<Screen>(*level, std::move(args)...) : nullptr;
};

}  // namespace

void wireLevelScreens(ui::ScreenMakers& makers) {
    using namespace screens;
    makers.layerStart = ui::make<LayerStart>;
    makers.layerEntering = ui::make<LayerEntering>;
    makers.layerGuide = ui::make<LayerGuide>;
    makers.layerTarget = makeInLevel<LayerTarget>;
    makers.layerPause = makeInLevel<LayerPause>;
    makers.layerSureQuit = makeInLevel<LayerSureQuit>;
    makers.layerChooseBoost = ui::make<LayerChooseBoost>;
    makers.layerBuy = LayerBuy::create;
    makers.layerEndBuy = makeInLevel<LayerEndBuy>;
    makers.layerEndVictory = ui::make<LayerEndVictory>;
    makers.layerAdventureEnd = ui::make<LayerAdventureEnd>;
    makers.layerDeer = ui::make<LayerDeer>;
}

}  // namespace app
