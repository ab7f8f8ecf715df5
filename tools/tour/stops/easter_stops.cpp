/*
 * Draws the map, the shop and the help of the Easter event, each through duringEvent.
 */
#include "harness/map_play.h"
#include "player/events/easter_info.h"
#include "player/services.h"
#include "tour/event_stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using harness::SharedServer;

constexpr auto kActivity = player::ActivityType::easterDay;

void showShop(Harness&, SharedServer&) {
    player::EasterInfo& record = ui::services().player.userData.getEasterInfo();
    // The layer is opened last, after the eggs and the redeemed item are in the record, so the
    // shop is built from its final state.
    record.addEgg(2345);
    record.getRedeemInfo();
    record.redeemItem(2);
    ui::services().customManager.addLayerEasterRedeem();
}

void showMap(Harness& game, SharedServer&) {
    // Screens other than those of the map are held back before the map is shown.
    harness::reachLevel(game, 40);
    harness::keepMapScreensOnly(game);
    harness::showMap(game);
}

}  // namespace

Stops easterStops() {
    return {
        duringEvent("map", kActivity, showMap),
        duringEvent("shop", kActivity, showShop),
        duringEvent("help", kActivity, [](auto&, auto&) { ui::services().customManager.addLayerEasterHelp(); }),
    };
}

}  // namespace tour
