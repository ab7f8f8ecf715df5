#include <fmt/format.h>

#include "harness/map_play.h"
#include "player/services.h"
#include "res/map.h"
#include "screens/map/hud/layer_main_frame.h"
#include "screens/map/hud/main_frame_icon.h"
#include "screens/map/page/layer_map.h"
#include "screens/map/page/map_design.h"
#include "tour/stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using ui::services;

constexpr int kMidPage = 8;

Stop onMap(std::string name, int level, std::function<void(Harness&)> act = {}, double seconds = kSettleSeconds) {
    return {std::move(name), [=, act = std::move(act)](Harness& game) {
                harness::reachLevel(game, level);
                harness::showMap(game);
                if (act) act(game);
                game.run(seconds);
            }};
}

/// A page as the player sees it from afar, before the arrival zooms in.
Stop wholePage(int page) {
    return onMap(fmt::format("design-{}", page), page * 15 + 1,
                 [page](Harness&) { services().customManager.refreshMap(page); });
}

void waitAtGate(Harness& game) {
    player::Progress& progress = services().player.userData.progress;
    for (int level = 1; level <= progress.getCurLevel(); ++level) progress.getLevelInfo(level).starNum = 1;
    progress.setLock(true);
    harness::showMap(game);
}

}  // namespace

Stops mapStops() {
    Stops stops{
        {"loading", [](Harness& game) { game.run(1); }},
        {"cover", [](Harness& game) { game.run(3); }},
        onMap("first-level", 1),
        onMap("plus-bar", 40, [](Harness& game) { game.tapPicture(res::PLUSSPRITE); }),
        onMap("chooser", 50, [](Harness&) { services().customManager.addLayerChoose(); }),
        onMap(
            "curtain", 20, [](Harness&) { services().customManager.refreshMap(); }, 0.33),
        onMap("gate", 45, waitAtGate),
        onMap("unlock", 45,
              [](Harness& game) {
                  waitAtGate(game);
                  game.tap(*game.find<screens::LayerMap>()->childByTag(ui::MapChangeModel::kExitDoorTag));
              }),
        onMap("last-page", 510),
        wholePage(screens::kDesignCount + 1),
    };
    for (int page = 1; page <= screens::kDesignCount; ++page) {
        stops.push_back(wholePage(page));
        stops.push_back(onMap(fmt::format("close-{}", page), (page - 1) * 15 + kMidPage));
    }
    return stops;
}

}  // namespace tour
