#include "app/wiring/wiring.h"
#include "screens/store/calendar/layer_calendar.h"
#include "screens/store/posters/layer_activity_poster.h"
#include "screens/store/posters/layer_newbie_pack.h"
#include "screens/store/posters/poster_table.h"
#include "screens/store/shop/layer_shop.h"
#include "ui/hub/screen_makers.h"

namespace app {

void wireStoreScreens(ui::ScreenMakers& makers) {
    using namespace screens;
    makers.layerShop = ui::make<LayerShop>;
    makers.layerNewbiePack = ui::make<LayerNewbiePack>;
    makers.layerCalendar = ui::make<LayerCalendar>;
    makers.layerActivityPoster = LayerActivityPoster::make;
}

desktop::PackNamer posterPackNames() {
    return [](const player::PackConfig& pack) {
        const screens::PackPoster* poster = screens::findPosterSelling(pack.pack);
        return poster ? ui::text(poster->title) : std::string();
    };
}

}  // namespace app
