/*
 * Fills the maker slots for the map and its loading, choosing and unlocking screens. The loading
 * screen's maker fixes its constructor's flag at false, where the others use ui::make.
 */
#include "app/wiring/wiring.h"
#include "screens/map/chooser/layer_choose.h"
#include "screens/map/cover/layer_loading.h"
#include "screens/map/map_scene.h"
#include "screens/map/page/layer_unlock.h"
#include "ui/hub/screen_makers.h"

namespace app {

void wireMapScreens(ui::ScreenMakers& makers) {
    makers.layerLoading = [] { return std::make_unique<screens::LayerLoading>(false); };
    makers.mapScene = ui::make<screens::MapScene>;
    makers.layerChoose = ui::make<screens::LayerChoose>;
    makers.layerUnlock = ui::make<screens::LayerUnlock>;
}

}  // namespace app
