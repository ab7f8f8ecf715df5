/*
 * Builds the list of map pictures, each a Stop whose closure drives a Harness until the wanted
 * moment is on screen. Apart from the two start-up stops, they go through onMap, which sets the
 * level, prepares state, shows the map, acts on it and lets time run. mapStops joins the
 * hand-written cases with two generated views per page design.
 */
#include <fmt/format.h>

#include "board/level/level_manager.h"
#include "harness/map_play.h"
#include "player/services.h"
#include "res/map.h"
#include "screens/map/page/layer_map.h"
#include "screens/map/page/map_design.h"
#include "tour/stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using namespace harness;
using ui::services;
using Act = std::function<void(Harness&)>;

/// `prepare` runs before the map is shown at the player's `level`, and `act` on it.
Stop onMap(std::string name, int level, const Act& prepare = {}, const Act& act = {}, double seconds = kSettleSeconds) {
    // The closure holds its own copies of prepare and act, since it runs after this call has
    // returned.
    return {std::move(name), [=](Harness& game) {
                keepMapScreensOnly(game);
                reachLevel(game, level);
                if (prepare) prepare(game);
                showMap(game);
                if (act) act(game);
                game.run(seconds);
            }};
}

/// A page that the player has left behind is seen whole.
Stop wholePage(int page) {
    // The level is one past the page's last: page 1 is seen from level kLevelsPerPage + 1. The
    // refresh needs a shown map, so it is passed as act.
    return onMap(fmt::format("design-{}", page), page * board::kLevelsPerPage + 1, {},
                 [page](Harness&) { services().customManager.refreshMap(page); });
}

Stop closeUp(int page) {
    return onMap(fmt::format("close-{}", page), page * board::kLevelsPerPage - board::kLevelsPerPage / 2);
}

void waitAtGate(Harness& game) {
    // Runs as prepare, so the gate and both friends are in place before the map is shown.
    reachGate(game, 3, 52);
    addFriend(game, "Mia", 44).setEnableUnlock(true);
    addFriend(game, "Ken", 80).setEnableUnlock(true);
}

void tapExitDoor(Harness& game) {
    // Looks the door up in the live map layer, so this can only serve as act, after showMap.
    game.tap(*game.find<screens::LayerMap>()->childByTag(ui::MapChangeModel::kExitDoorTag));
}

void announceEaster(Harness&) {
    const core::Seconds now = services().player.serverClock.now();
    // The period opens a second before now, so the present moment already lies inside it.
    services().player.calendar.setActivities({{{now - 1, now + core::kDay}, player::ActivityType::easterDay}});
}

}  // namespace

Stops mapStops() {
    Stops stops{
        {"loading", [](Harness& game) { game.run(1); }},
        {"cover", [](Harness& game) { game.run(3); }},
        onMap("first-level", 1),
        onMap("plus-bar", 40, {}, [](Harness& game) { game.tapPicture(res::PLUSSPRITE); }),
        onMap("all-icons", 100, [](Harness& game) { announceEverything(game, 3 * core::kDay); }),
        onMap("easter", 52, announceEaster),
        onMap("chooser", 140, {}, [](Harness&) { services().customManager.addLayerChoose(); }),
        onMap(
            "curtain", 20, {}, [](Harness&) { services().customManager.refreshMap(); }, 0.3),
        onMap("gate", 45, waitAtGate),
        onMap(
            "gate-opening", 15, [](Harness& game) { reachGate(game, 1, 20); }, tapExitDoor, 0.8),
        onMap("unlock", 45, waitAtGate, tapExitDoor),
        onMap("last-page", board::kLastMainLevel),
        wholePage(screens::kDesignCount + 1),
    };
    // Page kDesignCount + 1 is already in the list above, so the loop ends at kDesignCount and no
    // name comes twice.
    for (int page = 1; page <= screens::kDesignCount; ++page) {
        stops.push_back(wholePage(page));
        stops.push_back(closeUp(page));
    }
    return stops;
}

}  // namespace tour
