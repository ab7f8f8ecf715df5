#pragma once

#include <gmock/gmock.h>

#include "board/game_model.h"
#include "board/input/game_controller.h"
#include "boardview/level/game_scene.h"
#include "engine/events/events.h"
#include "engine/runtime/director.h"
#include "harness/harness.h"
#include "player/services.h"
#include "res/level.h"
#include "res/ui.h"
#include "screens/level/overlays/layer_target.h"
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
        makers.mapScene = [this] {
            note("map");
            return std::make_unique<engine::Scene>();
        };
        game.director().replaceScene();
        game.step();
    }

    static ui::CustomManager& hub() { return ui::services().customManager; }
    static player::UserData& profile() { return ui::services().player.userData; }
    static board::GameModel& model() { return *boardview::runningModel(); }

    void tapText(std::string_view key) {
        game.tapText(key);
        game.run(kSettled);
    }
    void back() {
        game.back();
        game.run(kSettled);
    }
    bool reach(board::Phase phase) {
        return game.runUntil([phase] { return boardview::runningModel() && model().getPhase() == phase; }, 60);
    }

    /// Goes into a level, up to the player's first turn.
    void play(int level) {
        hub().addNewGame(level);
        game.runUntil([this] {
            hub().closeGuide();
            return game.find<LayerTarget>() != nullptr;
        });
        ASSERT_TRUE(reach(board::Phase::playersTurn));
    }

    harness::Harness game;
    std::vector<std::string> opened;

private:
    std::nullptr_t note(std::string screen) {
        opened.push_back(std::move(screen));
        return nullptr;
    }
};

}  // namespace screens
