/*
 * Lets a scripted player work through the levels up to the seventeenth, then checks what was
 * earned, shown and kept. The script overrides three hooks of the base player: how it moves,
 * whether it takes an offer of more moves, and what it notes about a popup. What it notes stays in
 * public fields that the test reads once play has stopped. A second test drains the energy and
 * puts the clock back, and expects the base player to wait until it can move.
 */
#include <gtest/gtest.h>

#include "board/grid/grid.h"
#include "board/matching/swap.h"
#include "harness/map_play.h"
#include "player/services.h"
#include "playtest/player.h"
#include "res/level.h"
#include "screens/level/guide/layer_guide.h"
#include "ui/services.h"

namespace app {
namespace {

// From this level on the newcomer plays carelessly, and stops doing so with the first loss. Below
// it the base player picks the moves.
constexpr int kFirstCarelessLevel = 8;
constexpr int kMovesPrice = 25;

player::UserData& profile() {
    return ui::services().player.userData;
}

// Tries each cell only with its right-hand neighbour, so a board whose legal swaps are all
// vertical gives nullopt. The strict comparison keeps the first swap found among those with the
// same greatest y.
std::optional<levels::Move> topmostSwap(const board::Grid& grid) {
    std::optional<levels::Move> found;
    for (const board::Cell from : grid.window()) {
        const board::Cell to{from.x + 1, from.y};
        if (board::previewSwap(grid, from, to).isLegal() && (!found || from.y > found->from.y)) found = {from, to};
    }
    return found;
}

/// Somebody who has never played: careless until that has lost a level, and paying for more moves just once.
class Newcomer : public playtest::Player {
public:
    using Player::Player;

    std::set<int> tutorials;
    bool hasBoughtMoves = false;
    bool hasLost = false;

private:
    void move() override {
        const board::GameModel& level = _driver.model();
        // The first move after an accepted offer proves the purchase. With 10 diamonds before, the
        // gift makes 35 and the price of 25 brings back 10. The exchange empties the field, so the
        // check runs once.
        if (_diamondsBeforeOffer) {
            EXPECT_EQ(profile().wallet.getDiamond(), std::exchange(_diamondsBeforeOffer, {}));
            EXPECT_EQ(level.getMoveCount(), 5);
            hasBoughtMoves = true;
        }
        const auto careless =
            level.getLevel() >= kFirstCarelessLevel && !hasLost ? topmostSwap(level.getGrid()) : std::nullopt;
        careless ? _driver.swap(careless->from, careless->to) : Player::move();
    }

    bool wantsMoreMoves() override {
        if (hasBoughtMoves) return false;
        _diamondsBeforeOffer = profile().wallet.getDiamond();
        // The gift equals the price, so a correct purchase leaves the balance as it was.
        profile().wallet.addDiamond(kMovesPrice);  // The one thing that is not earned by taps.
        return true;
    }

    void notice(const engine::Node& popup) override {
        if (dynamic_cast<const screens::LayerGuide*>(&popup)) tutorials.insert(_driver.model().getLevel());
        // Once true it stays true, and the search for the text is then skipped.
        hasLost = hasLost || _game.findText(res::text::failed);
    }

    std::optional<int> _diamondsBeforeOffer;
};

TEST(Newcomer, PlaysThroughTheFirstGateAndFindsItAllAgainAfterARestart) {
    harness::Harness game;
    Newcomer newcomer(game);
    newcomer.playUntil([] { return profile().progress.getCurLevel() > 16 && !boardview::runningLevel(); });
    EXPECT_EQ(newcomer.tutorials, (std::set{1, 2, 3, 4, 5, 8, 11, 16}));
    EXPECT_TRUE(newcomer.hasBoughtMoves);
    EXPECT_TRUE(newcomer.hasLost);
    for (int level = 1; level <= 16; ++level) EXPECT_GE(profile().progress.levelInfo(level).starNum, 1) << level;

    // Fetches the profile on every call, so the same lambda reads the relaunched game after the
    // restart.
    const auto standing = [] {
        const player::Progress& progress = profile().progress;
        return std::tuple(progress.getCurLevel(), progress.getTotalStar(), progress.levelInfo(16).score,
                          progress.needUnlock(), profile().wallet.getCoin(), profile().energy.getHeart());
    };
    const auto before = standing();
    game.restart();
    EXPECT_EQ(standing(), before);
    newcomer.playUntil([] { return boardview::runningModel() != nullptr; });
    EXPECT_EQ(boardview::runningModel()->getLevel(), 17);
}

TEST(Player, WaitsForEnergyAsLongAsItTakesOnAClockThatHasBeenPutBack) {
    harness::Harness game;
    game.run(1);
    harness::reachLevel(game, 10);
    while (profile().energy.costEnergy()) continue;
    const core::Seconds drained = game.clock().now();
    game.clock().setNow(drained - core::kWeek);

    playtest::Player player(game);
    player.playUntil([&player] { return player.movesMade() > 0; });
    // The clock stood a week before this moment, so the first move came only after more than a
    // week of game time.
    EXPECT_GT(game.clock().now(), drained);
}

}  // namespace
}  // namespace app
