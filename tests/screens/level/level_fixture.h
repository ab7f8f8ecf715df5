/*
 * Starts the game on an empty scene and replaces the makers of shops, the map and event screens
 * with ones that write a name into `opened` and build no real screen. Tests tap by text, run the
 * game until popups settle and then read that list, the player's data or the running model. Calls
 * to the phone can be collected in the same way in `heard`.
 */
#pragma once

#include <gmock/gmock.h>

#include "board/game_model.h"
#include "boardview/level/game_scene.h"
#include "engine/events/events.h"
#include "engine/runtime/director.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "platform/bridge/bridge_classes.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "res/level.h"
#include "res/ui.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace screens {

/// The game with the level screens alone: what they ask of the other screens is only noted in `opened`.
class LevelScreens : public testing::Test {
protected:
    /// Long enough for a button's release and then a popup's entrance or exit.
    static constexpr double kSettled = 1.3;

    LevelScreens() {
        ui::ScreenMakers& makers = hub().makers();
        makers.layerShop = [this](ui::ShopKind kind) {
            return note(kind == ui::ShopKind::coins ? "coins" : "diamonds");
        };
        makers.layerEnergy = [this] { return note("energy"); };
        makers.layerDungeons = [this] { return note("fish"); };
        makers.layerChristmasDun = [this] { return note("christmas"); };
        makers.layerCopy = [this] { return note("copy"); };
        makers.layerSpin = [this] { return note("wheel"); };
        makers.layerLeaderBoard = {};
        makers.mapScene = [this] {
            note("map");
            return std::make_unique<engine::Scene>();
        };
        platform::NativeBridge& phone = game.frame().bridge;
        phone.define(platform::bridge_class::AdsHelper, "showInterstitial", [] {});
        phone.define(platform::bridge_class::AdsHelper, "isVideoReady", [] { return std::string("false"); });
        game.director().replaceScene();
        game.step();
    }

    static ui::CustomManager& hub() { return ui::services().customManager; }
    static player::UserData& profile() { return ui::services().player.userData; }
    // Only for use while a level runs, as the pointer is not checked here.
    static board::GameModel& model() { return *boardview::runningModel(); }

    void tapText(std::string_view key) {
        game.tapText(key);
        game.run(kSettled);
    }
    void back() {
        game.back();
        game.run(kSettled);
    }
    /// Collects the calls of one method of the phone side in `heard`, each as its last argument.
    void overhear(std::string method) {
        // `method` is captured by value, as the observer outlives this call. The last argument has
        // to be a string, or std::get throws.
        game.frame().bridge.setObserver([this, method](auto, std::string_view called, const auto& arguments) {
            if (called == method) heard.push_back(arguments.empty() ? "" : std::get<std::string>(arguments.back()));
        });
    }
    bool reach(board::Phase phase) {
        // The model is checked for null first, since the level may not have been built yet.
        return game.runUntil([phase] { return boardview::runningModel() && model().getPhase() == phase; }, 60);
    }

    std::vector<std::string> opened;
    std::vector<std::string> heard;
    // Declared after the lists its makers and observer write to, and before the driver that refers
    // to it.
    harness::Harness game;
    playtest::LevelDriver driver{game};

private:
    // A null of this type converts to whichever pointer each maker returns.
    std::nullptr_t note(std::string screen) {
        opened.push_back(std::move(screen));
        return nullptr;
    }
};

}  // namespace screens
