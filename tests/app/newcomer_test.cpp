#include <gtest/gtest.h>

#include "board/game_model.h"
#include "board/grid/grid.h"
#include "board/matching/swap.h"
#include "boardview/level/game_scene.h"
#include "harness/harness.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "res/level.h"
#include "res/ui.h"
#include "screens/level/guide/layer_guide.h"
#include "screens/level/offers/layer_end_buy.h"
#include "screens/level/overlays/layer_target.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/level/start/layer_start.h"
#include "screens/map/page/level_sprite.h"
#include "screens/map/page/map_door.h"
#include "ui/services.h"

namespace app {
namespace {

using namespace screens;

constexpr int kFirstCarelessLevel = 8;
constexpr int kMovesPrice = 25;
constexpr int kMostGlances = 5000;

/// Somebody who has never played, and who looks at the screen and taps what it suggests.
class Newcomer : public testing::Test {
protected:
    static player::UserData& profile() { return ui::services().player.userData; }

    void leaveCover() {
        ASSERT_TRUE(game.runUntil([this] { return game.findText(res::text::play) != nullptr; }));
        game.run(1);
        game.tapText(res::text::play);
        game.waitFor<LevelSprite>();
    }

    void playUntil(const std::function<bool()>& done) {
        for (int glances = 0; !done(); ++glances) {
            ASSERT_LT(glances, kMostGlances) << testing::PrintToString(game.shownTexts());
            const board::GameModel* level = boardview::runningModel();
            if (const auto* popup = game.find<ui::PopLayer>()) {
                answer(engine::Handle<const ui::PopLayer>(popup));
            } else if (!level) {
                goOnFromTheMap();
            } else if (level->getPhase() == board::Phase::playersTurn) {
                move(*level);
            } else {
                game.run(0.5);
            }
        }
    }

    harness::Harness game;
    std::set<int> tutorials;
    bool hasBoughtMoves = false;
    bool hasLost = false;

private:
    void answer(const engine::Handle<const ui::PopLayer>& popup) {
        game.run(1);
        if (!popup || popup.get() != game.find<ui::PopLayer>() || !popup->isCloseEnable()) return;
        if (dynamic_cast<const LayerStart*>(popup.get())) {
            if (profile().energy.getHeart() < player::Energy::kLevelCost) game.stayAway(core::kHour);
            game.tapText(res::text::play);
        } else if (dynamic_cast<const LayerEndBuy*>(popup.get()) && !std::exchange(hasBoughtMoves, true)) {
            buyMoves();
        } else if (dynamic_cast<const LayerEndVictory*>(popup.get())) {
            const bool isLoss = game.findText(res::text::failed) != nullptr;
            hasLost = hasLost || isLoss;
            if (game.findPicture(res::ENDARROW)) return game.tapPicture(res::ENDARROW);
            game.tapText(isLoss ? res::text::retry : res::text::next_level);
        } else if (dynamic_cast<const LayerGuide*>(popup.get())) {
            tutorials.insert(driver.model().getLevel());
            game.tapText(res::text::touch_to_continue);
        } else if (dynamic_cast<const LayerTarget*>(popup.get())) {
            game.tapText(res::text::target);
        } else {
            game.back();
        }
    }

    void buyMoves() {
        const int diamonds = profile().wallet.getDiamond();
        profile().wallet.addDiamond(kMovesPrice);  // The one thing that is not earned by taps.
        game.tapText(res::text::endbuy_use);
        game.waitUntilGone<LayerEndBuy>();
        EXPECT_EQ(profile().wallet.getDiamond(), diamonds);
        EXPECT_EQ(driver.model().getMoveCount(), 5);
    }

    void goOnFromTheMap() {
        if (game.runUntil([this] { return game.find<ui::PopLayer>() || boardview::runningLevel(); }, 5))
            return game.step();
        const int level = profile().progress.getCurLevel();
        if (profile().progress.needUnlock()) {
            game.tap(*game.find<MapDoor>([](auto& door) { return door.tag() == ui::MapChangeModel::kExitDoorTag; }));
        } else if (const auto* button = game.find<LevelSprite>([level](auto& it) { return it.getLevel() == level; })) {
            game.tap(*button);
        }
    }

    /// Takes the topmost swap without a thought until that has lost a level, and otherwise the bot's.
    void move(const board::GameModel& level) {
        const auto careless =
            level.getLevel() >= kFirstCarelessLevel && !hasLost ? topmostSwap(level.getGrid()) : std::nullopt;
        careless ? driver.swap(careless->from, careless->to) : void(driver.botMove());
        game.step();
        driver.settle();
    }

    static std::optional<levels::Move> topmostSwap(const board::Grid& grid) {
        std::optional<levels::Move> found;
        for (const board::Cell from : grid.window()) {
            const board::Cell to{from.x + 1, from.y};
            if (board::previewSwap(grid, from, to).isLegal() && (!found || from.y > found->from.y)) found = {from, to};
        }
        return found;
    }

    playtest::LevelDriver driver{game};
};

TEST_F(Newcomer, PlaysThroughTheFirstGateAndFindsItAllAgainAfterARestart) {
    leaveCover();
    playUntil([] { return profile().progress.getCurLevel() > 16 && !boardview::runningLevel(); });
    EXPECT_EQ(tutorials, (std::set{1, 2, 3, 4, 5, 8, 11, 16}));
    EXPECT_TRUE(hasBoughtMoves);
    EXPECT_TRUE(hasLost);
    for (int level = 1; level <= 16; ++level) EXPECT_GE(profile().progress.levelInfo(level).starNum, 1) << level;

    const auto standing = [] {
        const player::Progress& progress = profile().progress;
        return std::tuple(progress.getCurLevel(), progress.getTotalStar(), progress.levelInfo(16).score,
                          progress.needUnlock(), profile().wallet.getCoin(), profile().energy.getHeart());
    };
    const auto before = standing();
    game.restart();
    EXPECT_EQ(standing(), before);
    leaveCover();
    playUntil([] { return boardview::runningModel() != nullptr; });
    EXPECT_EQ(boardview::runningModel()->getLevel(), 17);
}

}  // namespace
}  // namespace app
