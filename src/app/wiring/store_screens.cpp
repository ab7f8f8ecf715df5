/*
 * Fills the store's maker slots, and builds the listing through which the desktop store looks up a
 * pack's name and the current extra percentage.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "player/services.h"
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

desktop::Listing storeListing(const Game& game) {
    const auto packName = [](const player::PackConfig& pack) {
        // A pack that no poster sells gets an empty name.
        const screens::PackPoster* poster = screens::findPosterSelling(pack.pack);
        return poster ? ui::text(poster->title) : std::string();
    };
    // A purchase comes from the player's layer, so it is there by then.
    const auto salePercent = [&game] { return game.player().calendar.getExtraValue(); };
    // The percentage is read from the calendar when it is asked for, through a reference to the
    // game, so the game has to outlive the listing.
    return {packName, salePercent};
}

}  // namespace app
