/*
 * Draws the screens of the cake event. Each stop first brings the player's cake record into the
 * state that is wanted and then asks the hub for the layer, so the layer opens on finished data.
 * collect and fillRecipe prepare that record, by handing out pieces and exchanging them for
 * materials. duringEvent supplies the running event and the settling time at the end.
 */
#include "core/obs_collection.h"
#include "engine/text/label.h"
#include "harness/map_play.h"
#include "player/events/cake_info.h"
#include "player/services.h"
#include "res/cake.h"
#include "tour/event_stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using harness::SharedServer;
using player::CakeInfo;

constexpr auto kActivity = player::ActivityType::cake;
/// Into the making, while the third material flies to the cake.
constexpr double kMakingShown = 1.4;

ui::CustomManager& hub() {
    return ui::services().customManager;
}

CakeInfo& record() {
    return ui::services().player.userData.getCakeInfo();
}

/// Pieces from a few levels, some of which have been exchanged already.
void collect() {
    using core::Obs;
    // Only the first entry names its type; the list takes its element type from that one and the
    // others convert to it.
    for (const auto& [piece, count] :
         {std::pair{Obs::carrot, 43}, {Obs::rat, 22}, {Obs::cabbage, 31}, {Obs::duck, 96}, {Obs::ox, 141}}) {
        record().addCollectionByType(piece, count);
    }
    // One exchange in every slot, then a second in slots 1 and 5, so that the slots do not all
    // show the same count.
    for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) record().exchangeCollection(slot);
    record().exchangeCollection(1);
    record().exchangeCollection(5);
}

/// Every material that the current cake needs.
void fillRecipe() {
    // The recipe read here is that of the cake current at the time of the call, so a stop that
    // wants another cake must create it first.
    const CakeInfo::Cake& cake = record().getCurrentCakeConfig();
    for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) {
        const auto& rate = CakeInfo::getExchangeConfig(slot);
        // Adds exactly the pieces that the recipe costs: at a rate of 8 and an amount of 3 that is
        // 24. Slots count from 1 and the recipe from 0, hence the slot - 1.
        record().addCollectionByType(rate.piece, rate.rate * cake.recipe.at(static_cast<std::size_t>(slot - 1)));
        // The exchange happens in the condition, and the loop ends when one is refused. Pieces
        // held before the call are used up too.
        while (record().exchangeCollection(slot)) {
        }
    }
}

// For stops that have no use for the server: it drops that argument, so `show` needs the game
// alone.
Stop during(std::string name, std::function<void(Harness&)> show) {
    return duringEvent(std::move(name), kActivity,
                       [show = std::move(show)](Harness& game, SharedServer&) { show(game); });
}

// The limit to map screens is set before the map is shown, so that it already holds when the map
// comes up.
void showMap(Harness& game, SharedServer&) {
    harness::reachLevel(game, 40);
    harness::keepMapScreensOnly(game);
    harness::showMap(game);
}

}  // namespace

Stops cakeStops() {
    return {
        duringEvent("map", kActivity, showMap),
        during("time",
               [](Harness&) {
                   collect();
                   hub().addLayerCakeTime();
               }),
        during("time-guide",
               [](Harness&) {
                   // Twelve carrots are added and none exchanged, unlike in "time", where collect
                   // also makes exchanges.
                   record().addCollectionByType(core::Obs::carrot, 12);
                   hub().addLayerCakeTime();
               }),
        during("time-ready",
               [](Harness&) {
                   // createCake comes first because fillRecipe works from the recipe of the
                   // current cake.
                   record().createCake();
                   fillRecipe();
                   hub().addLayerCakeTime();
               }),
        during("time-making",
               [](Harness& game) {
                   fillRecipe();
                   hub().addLayerCakeTime();
                   // The popup gets time to bounce in before its button is looked up by its text
                   // and tapped.
                   game.run(kSettleSeconds);
                   game.tapText(res::text::cake_make);
                   // duringEvent adds its own 1.2 seconds, so the making has run for 2.6 seconds
                   // when the visit ends.
                   game.run(kMakingShown);
               }),
        during("exchange",
               [](Harness&) {
                   collect();
                   hub().addLayerCakeExchange();
               }),
        during("exchange-short",
               [](Harness& game) {
                   hub().addLayerCakeExchange();
                   game.run(kSettleSeconds);
                   // No pieces have been collected here, so a counter stands at 0 of 8. The label
                   // is looked up by its exact text, which must follow the exchange rate if that
                   // changes.
                   game.tap(*game.findLabel("0/8"));
               }),
        during("help", [](Harness&) { hub().addLayerCakeHelp(); }),
        during("made",
               [](Harness&) {
                   // The dearest cake, which pays four prizes.
                   while (record().getCakeType() != player::CakeType::candy) record().createCake();
                   // Has to come after the loop, which settles whose recipe is filled, and before
                   // the cake is made from it.
                   fillRecipe();
                   record().makeCurrentCake();
                   hub().addLayerMakeCake();
               }),
    };
}

}  // namespace tour
