// The real program in a real window, seen and played from outside. A windowless rehearsal learns what each button
// and animal looks like and where it is; the test then clicks on whatever it recognises, however slow the machine is.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

#include "app/screen_sight.h"
#include "app/virtual_desktop.h"
#include "board/grid/grid.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "playtest/sight.h"
#include "res/hud.h"
#include "res/level.h"
#include "res/ui.h"
#include "screens/map/page/level_sprite.h"
#include "support/paths.h"
#include "support/shell.h"
#include "ui/services.h"

namespace app {
namespace {

using board::Cell;
using board::Obs;
using engine::Image;
using engine::Vec2;

struct Square {
    Sight sight;
    Obs animal;
};

struct Rehearsal {
    /// What has to be clicked between the cover and the first move.
    std::vector<Sight> buttons;
    /// In sight while the board is open to moves.
    Sight pauseButton;
    std::map<Cell, Square> board;
    Obs target{};
};

Rehearsal rehearse() {
    harness::Harness game({.size = kWindow, .render = true});
    const auto see = [&game](Vec2 point, const Image& screen) { return sightOf(game, point, screen, kWindow); };
    Rehearsal seen;
    const auto click = [&](const engine::Node* node) {
        if (!node) throw harness::Failure("the rehearsal has lost its way: " + playtest::describeScreen(game));
        seen.buttons.push_back(see(node->worldBox().center(), game.screenshot()));
        game.tap(*node);
        game.run(kComingToRest);
    };
    game.run(kComingToRest);
    click(game.findText(res::text::play));
    const auto closePromotions = [&] {
        while (auto* promotion = playtest::frontPopup(game)) click(harness::findPicture(*promotion, res::STARTCLOSE));
    };
    closePromotions();
    // Which of the two greets a newcomer depends on whether the video has loaded by then.
    ui::services().customManager.addLayerNewbiePack();
    ui::services().customManager.addLayerSpin();
    game.run(kComingToRest);
    closePromotions();
    click(game.find<screens::LevelSprite>([](auto& button) { return button.getLevel() == 1; }));
    click(game.findText(res::text::play));
    click(game.findPicture(res::GUIDEGIRL));

    playtest::LevelDriver level(game);
    level.begin();
    const Image screen = game.screenshot();
    seen.pauseButton = see(game.findPicture(res::PAUSEGREEN)->worldBox().center(), screen);
    seen.target = level.model().getLevelConfig().target.at(0).type;
    const board::Grid& grid = level.model().getGrid();
    for (const Cell cell : grid.window()) {
        if (grid.isSwappable(cell)) seen.board[cell] = {see(level.placeOf(cell), screen), grid.getObjInfo(cell).type};
    }
    return seen;
}

using Animals = std::map<Cell, Obs>;

/// Each piece is taken for the rehearsed one that it is most like.
Animals readBoard(const Rehearsal& seen, const Image& screen) {
    Animals animals;
    for (const auto& [cell, square] : seen.board) {
        const Patch look = patchAt(screen, square.sight.place);
        const auto unlikeness = [&look](const auto& known) { return difference(look, known.second.sight.look); };
        animals[cell] = std::ranges::min_element(seen.board, {}, unlikeness)->second.animal;
    }
    return animals;
}

int runThrough(const Animals& animals, Cell cell, int dx, int dy) {
    int length = 1;
    for (const int sign : {-1, 1}) {
        for (int step = sign;; step += sign, ++length) {
            const auto next = animals.find({cell.x + step * dx, cell.y + step * dy});
            if (next == animals.end() || next->second != animals.at(cell)) break;
        }
    }
    return length;
}

/// Those that line up three of the target, if there are any, and otherwise those that line up any three.
std::vector<levels::Move> goodSwaps(const Animals& animals, Obs target) {
    std::vector<levels::Move> ofTarget, others;
    for (const auto& [from, animal] : animals) {
        const auto [x, y] = from;
        for (const Cell to : {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
            if (!animals.contains(to) || animals.at(to) == animal) continue;
            Animals swapped = animals;
            std::swap(swapped[from], swapped[to]);
            if (std::max(runThrough(swapped, to, 1, 0), runThrough(swapped, to, 0, 1)) < 3) continue;
            (animal == target ? ofTarget : others).push_back({from, to});
        }
    }
    return ofTarget.empty() ? others : ofTarget;
}

struct RealWindow : testing::Test {
    void glance() {
        const Image screen = desktop.look();
        const auto button = std::ranges::find_if(seen.buttons, [&](const Sight& sight) { return sight.isIn(screen); });
        if (button != seen.buttons.end()) {
            desktop.click(button->place);
            eventually([&] { return !button->isIn(desktop.look()); }, kReactionSeconds);
        } else if (seen.pauseButton.isIn(screen)) {
            move(readBoard(seen, screen));
        }
    }

    /// Only on a board that has not changed since the last glance.
    void move(const Animals& animals) {
        const auto swaps = goodSwaps(animals, seen.target);
        if (std::exchange(lastBoard, animals) != animals || swaps.empty()) return;
        const levels::Move swap = random.pick(swaps);
        desktop.drag(seen.board.at(swap.from).sight.place, seen.board.at(swap.to).sight.place);
        lastBoard.clear();
    }

    std::string log() const { return support::runShell(folder.path(), "cat log").output; }

    const Rehearsal seen = rehearse();
    VirtualDesktop desktop{kWindow};
    platform::TemporaryFolder folder;
    core::Random random{1};
    Animals lastBoard;
};

TEST_F(RealWindow, TheMouseWinsLevelOneAndTheWinIsSaved) {
    support::ChildProcess program(
        folder.path(),
        fmt::format(
            "env DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 '{}/bin/zentrik' --offline "
            "--data-dir data --language en --size {}x{} >log 2>&1",
            desktop.display(), support::binaryDir().string(), kWindow.width, kWindow.height));
    const auto hasWon = [this] { return log().find(R"("isVictory":1)") != std::string::npos; };
    const auto playOn = [&] {
        glance();
        return hasWon() || !program.isRunning();
    };
    eventually(playOn, kPatienceSeconds);
    const std::string picture = support::binaryDir() / "real_window.png";
    desktop.look().savePng(picture);
    ASSERT_TRUE(hasWon()) << "the screen is in " << picture << "\n" << log();
    ASSERT_TRUE(program.end()) << log();

    const harness::Harness nextRun({.dataFolder = folder.path() + "data/"});
    const player::Progress& progress = nextRun.game().player().userData.progress;
    EXPECT_EQ(progress.getCurLevel(), 2);
    EXPECT_GE(progress.levelInfo(1).starNum, 1);
}

}  // namespace
}  // namespace app
