#pragma once

#include <gmock/gmock.h>

#include "engine/events/input.h"
#include "engine/runtime/director.h"
#include "harness/map_play.h"
#include "player/services.h"
#include "res/map.h"
#include "res/ui.h"
#include "screens/map/map_scene.h"
#include "screens/map/page/layer_map.h"
#include "screens/map/page/level_sprite.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace screens {

/// The game with the map's screens alone: what they ask of the other screens is only noted in `opened`.
class MapScreens : public testing::Test {
protected:
    static constexpr int kExitDoor = 16;
    static constexpr int kEntranceDoor = 17;
    /// Long enough for a door to open, the curtain to close and open, and the arrival after it.
    static constexpr double kPageChange = 4.5;

    MapScreens() {
        harness::keepMapScreensOnly(game);
        makers().layerStart = [this](int level) { return note("start " + std::to_string(level)); };
        makers().layerShop = [this](ui::ShopKind kind) {
            return note(kind == ui::ShopKind::coins ? "coins" : "diamonds");
        };
        makers().layerEditGuide = noting("name");
        makers().layerAskUnlock = noting("ask");
    }

    static ui::CustomManager& hub() { return ui::services().customManager; }
    static ui::ScreenMakers& makers() { return hub().makers(); }
    static ui::MapChangeModel& navigation() { return ui::services().mapChangeModel; }
    static player::UserData& profile() { return ui::services().player.userData; }

    LayerMap& page() { return game.waitFor<LayerMap>(); }
    LevelSprite& button(int tag) { return *page().childByTag<LevelSprite>(tag); }
    engine::Node& door(int tag) { return *page().childByTag(tag); }
    engine::Vec2 middle() { return game.director().visibleSize().center(); }
    bool isCentred(const engine::Node& node) { return distance(node.worldPosition(), middle()) < 0.5F; }

    void showMapAt(int level) {
        harness::reachLevel(game, level);
        harness::showMap(game);
    }
    /// As after the first win of `level`, closed with Next.
    void comeBackFrom(int level) {
        game.director().replaceScene();
        game.step();
        navigation().setLocateLevel(level);
        navigation().setMoveToNextEnabled(true);
        navigation().setUnlockAnimationEnabled(true);
        navigation().setNeedShowStart(true);
        hub().showMap();
        game.step(2);
    }

    std::nullptr_t note(std::string screen) {
        opened.push_back(std::move(screen));
        return nullptr;
    }
    ui::Maker<> noting(std::string screen) {
        return [this, screen] { return note(screen); };
    }

    std::vector<std::string> opened;
    harness::Harness game;
};

}  // namespace screens
