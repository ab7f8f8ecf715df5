/*
 * Builds the pictures of a board in play. onBoard opens a sample board and onLevel a numbered
 * level, and both hand the game and a LevelDriver to a Play, which moves the board on to the
 * moment that is wanted. Plays that hang on an animation or on the state of the model wait for it
 * with await and then run for a short fixed time. Longer plays start with shorter ones: fireOx
 * with angerOx, turnPage with pourBottle and that with fillBottle.
 */
#include "board/grid/grid.h"
#include "board/level/level_manager.h"
#include "boardview/hud/bottle_sprite.h"
#include "boardview/hud/raging_ox_sprite.h"
#include "engine/animation/animation.h"
#include "engine/runtime/director.h"
#include "harness/failure.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "playtest/sample_boards.h"
#include "res/hud.h"
#include "res/ui.h"
#include "tour/stop.h"
#include "ui/services.h"
#include "ui/tips/mask_layer.h"

namespace tour {
namespace {

using board::Cell;
using core::ToolType;
using harness::Harness;
using playtest::LevelDriver;
namespace samples = playtest::samples;

using Play = std::function<void(Harness&, LevelDriver&)>;

// Throws when the moment does not come within the limit, so the stop fails instead of giving a
// picture of something else.
void await(Harness& game, const std::function<bool()>& moment) {
    constexpr double kLongestWait = 30;
    if (!game.runUntil(moment, kLongestWait)) throw harness::Failure("the moment to be drawn never came");
}

/// A sample board under the picture of `level`, after `play`.
Stop onBoard(std::string name, std::string_view text, int level, const Play& play = {},
             const board::LevelFacts& facts = playtest::veteranFacts()) {
    // The capture copies the view and not its characters, so `text` must outlive the stop. `play`
    // may be empty, which leaves the board as it was opened.
    return {std::move(name), [=](Harness& game) {
                ui::services().player.userData.boosters.addTool(ToolType::forceremove, 3);
                LevelDriver driver(game);
                driver.open(playtest::makeModel(text, facts, level));
                if (play) play(game, driver);
            }};
}

// Opens the level by its number instead of building a model from a sample. `play` is called
// without a test for empty, so each stop made here has to bring one.
Stop onLevel(std::string name, int level, const Play& play) {
    return {std::move(name), [=](Harness& game) {
                ui::services().player.userData.progress.setCurLevel(playtest::veteranFacts().curLevel);
                LevelDriver driver(game);
                driver.open(level);
                play(game, driver);
            }};
}

/// The moment `seconds` after a drag.
Play afterSwap(Cell from, Cell to, double seconds) {
    return [=](Harness& game, LevelDriver& driver) {
        // There is no settle() after the swap, since the pieces are to be caught in motion:
        // "clear" is drawn 0.36 seconds into it.
        driver.swap(from, to);
        game.run(seconds);
    };
}

Play afterMoves(int moves) {
    return [=](Harness&, LevelDriver& driver) { driver.playToEnd(moves); };
}

// Lets the board settle and then runs two more seconds. fireOx carries on from the state this
// leaves.
void angerOx(Harness& game, LevelDriver& driver) {
    driver.swap({2, 3}, {2, 2});
    driver.settle();
    game.run(2);
}

// The shot takes two taps, first on the ox and then on the cell (5, 5). waitFor supplies the
// sprite whose position is tapped, so no screen coordinates are fixed here.
void fireOx(Harness& game, LevelDriver& driver) {
    angerOx(game, driver);
    game.tap(game.waitFor<boardview::RagingOxSprite>().worldPosition());
    driver.tapCell({5, 5});
    game.run(1.1);
}

// Uses one of the three tools that onBoard hands out. No cell is tapped afterwards, so the picture
// shows the tool still waiting for its target.
void aimShovel(Harness& game, LevelDriver& driver) {
    driver.tapTool(ToolType::forceremove);
    game.run(0.3);
}

// onBoard stocks forceremove only, so this play has to add its own tool before it can tap it.
void reshuffle(Harness& game, LevelDriver& driver) {
    ui::services().player.userData.boosters.addTool(ToolType::rearrange, 1);
    driver.tapTool(ToolType::rearrange);
    game.run(0.6);
}

// Time counts from the appearance of the banner animation and not from the swap: 0.6 seconds for
// "rush_banner" and 2.6 for "rush".
Play inBonusRush(double seconds) {
    return [=](Harness& game, LevelDriver& driver) {
        driver.swap({2, 3}, {2, 2});
        await(game, [&] {
            return game.find<engine::Animation>(
                [](const auto& banner) { return banner.name() == res::anim::SPINE_HULLABAZ; });
        });
        game.run(seconds);
    };
}

// The scroll value falls as the board moves on, so the start is read before the move. The wait
// ends once it has dropped by more than one and a half cells, while the board is still moving.
void inMidScroll(Harness& game, LevelDriver& driver) {
    const float top = driver.model().getScroll();
    driver.botMove();
    await(game, [&] { return driver.model().getScroll() < top - 1.5F * board::kCellSize; });
}

// The swap is made in the top row of the visible window, which is asked of the model because that
// row depends on how far the board has scrolled.
void fillBottle(Harness& game, LevelDriver& driver) {
    const int top = driver.model().getGrid().window().top();
    driver.swap({3, top}, {4, top});
    await(game, [&] { return driver.model().getBottleLevel() >= 1; });
    game.run(1);
}

// The board has to settle between the filling and the tap on the bottle; the run after it leads
// into the effect.
void pourBottle(Harness& game, LevelDriver& driver) {
    fillBottle(game, driver);
    driver.settle();
    game.tap(game.waitFor<boardview::BottleSprite>().worldPosition());
    game.run(2.6);
}

// The start is read before pourBottle, so scrolling that happens during its 2.6 seconds counts
// towards the four and a half cells as well.
void turnPage(Harness& game, LevelDriver& driver) {
    const float top = driver.model().getScroll();
    pourBottle(game, driver);
    await(game, [&] { return driver.model().getScroll() < top - 4.5F * board::kCellSize; });
}

// Puts the scene in place itself, without a LevelDriver, and waits for the picture of a tool to
// show up before it runs on to mid-flight.
void flyInitTools(Harness& game) {
    board::LevelFacts facts = playtest::veteranFacts();
    facts.initTools = {.rearrange = true, .moveadd5 = true, .arrowsetting = true};
    game.director().replaceScene<boardview::GameScene>(playtest::makeModel(samples::kEasyWin, facts));
    await(game, [&] { return game.findPicture(res::MOVEADD3); });
    game.run(0.6);
}

// Plays on in steps of one until the mask of the tip is there. The test of the phase ends the loop
// when the players' turn is over, so it cannot spin on a finished level.
void awaitDeerTip(Harness& game, LevelDriver& driver) {
    while (!game.find<ui::MaskLayer>() && driver.model().getPhase() == board::Phase::playersTurn) driver.playToEnd(1);
    game.run(1);
}

board::LevelFacts easterFacts() {
    board::LevelFacts facts = playtest::veteranFacts();
    facts.easter = true;
    return facts;
}

}  // namespace

// Some stops share a play and differ in the time alone: "colour_bomb" and "cascade" make the same
// swap and are drawn 1.3 and 3.6 seconds after it. "pre_level_boosters" is a bare Stop because
// flyInitTools loads its own scene.
Stops boardStops() {
    return {
        onBoard("animals", samples::kAnimals, 7),
        onBoard("obstacles", samples::kObstacles, 20),
        onBoard("overlays", samples::kOverlays, 35),
        onBoard("tall", samples::kTall, 80, {}, easterFacts()),
        onBoard("scroll", samples::kTall, 80, inMidScroll),
        onBoard("clear", samples::kEasyWin, 7, afterSwap({2, 3}, {2, 2}, 0.36)),
        onBoard("line_blast", samples::kCombinations, 50, afterSwap({3, 7}, {4, 7}, 0.35)),
        onBoard("cross_and_line", samples::kCombinations, 70, afterSwap({3, 5}, {4, 5}, 0.6)),
        onBoard("double_cross", samples::kCombinations, 95, afterSwap({3, 3}, {4, 3}, 0.75)),
        onBoard("double_bomb", samples::kCombinations, 110, afterSwap({3, 1}, {4, 1}, 1.65)),
        onBoard("colour_bomb", samples::kBusiest, 7, afterSwap({4, 4}, {5, 4}, 1.3)),
        onBoard("cascade", samples::kBusiest, 7, afterSwap({4, 4}, {5, 4}, 3.6)),
        onBoard("aiming", samples::kOverlays, 7, aimShovel),
        onBoard("reshuffle", samples::kEasyWin, 70, reshuffle),
        onBoard("rush_banner", samples::kEasyWin, 110, inBonusRush(0.6)),
        onBoard("rush", samples::kEasyWin, 110, inBonusRush(2.6)),
        onBoard("angry_ox", samples::kRagingOx, 20, angerOx),
        onBoard("ox_fire", samples::kRagingOx, 20, fireOx),
        onBoard("full_bottle", samples::kShoal, board::kFirstFishLevel, fillBottle),
        onBoard("water_power", samples::kShoal, board::kFirstFishLevel, pourBottle),
        onBoard("page_turn", samples::kShoal, board::kFirstFishLevel, turnPage),
        {"pre_level_boosters", flyInitTools},
        onLevel("ox_meter", 331, afterMoves(2)),
        onLevel("fish", 1001, afterMoves(6)),
        onLevel("christmas", 2001, afterMoves(3)),
        onLevel("deer_tip", 2001, awaitDeerTip),
    };
}

}  // namespace tour
