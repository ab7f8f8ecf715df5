// Every special, every combination and every booster of the bar, set off by the mouse in the real program. Levels
// 17 to 25 are replaced by small boards that lie in the update directory, as an applied patch leaves them; on each a
// known drag sets off a known pair of specials and wins at once, whatever falls in afterwards. The last level wins by
// its boosters alone.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/screen_sight.h"
#include "app/virtual_desktop.h"
#include "board/grid/grid.h"
#include "boardview/hud/tool_sprite.h"
#include "boardview/level/back_ground.h"
#include "boardview/level/game_scene.h"
#include "core/json.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "frame/updater/flist_info.h"
#include "frame/updater/update_directory.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "playtest/sight.h"
#include "res/hud.h"
#include "res/level.h"
#include "res/map.h"
#include "res/ui.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/level/start/layer_start.h"
#include "screens/map/page/layer_map.h"
#include "screens/map/page/level_sprite.h"
#include "support/paths.h"
#include "support/shell.h"
#include "ui/services.h"

namespace app {
namespace {

using board::Cell;
using core::ToolType;
using engine::Image;
using engine::Vec2;

/// In game time: the bonus rush of the longest of the levels, and the popup after it.
constexpr double kLongestLevel = 120;
/// Enough for a few popups between two levels.
constexpr int kMostGlances = 100;
/// Every booster slot is open from here, and no lesson comes before level 26.
constexpr int kFirstLevel = 17;
/// The cells of a board that may look otherwise than rehearsed, as an animal blinks, and still be taken for it.
constexpr int kBlinking = 2;

/// Dogs and oxen in a checkerboard, with `cells` put in place of some, and one move to win.
std::string checkerboard(std::string_view target, const std::map<Cell, std::string_view>& cells) {
    std::string text =
        fmt::format("moves 1\ntarget {}\nstars 100 200 300\nspawn dog 25 ox 25 rabbit 25 duck 25\n\ngrid\n", target);
    for (int y = 4; y >= 0; --y) {
        for (int x = 0; x < 5; ++x) {
            const auto placed = cells.find({x, y});
            text += placed != cells.end() ? placed->second : (x + y) % 2 == 0 ? "dog" : "ox";
            text += x < 4 ? " " : "\n";
        }
    }
    return text;
}

struct Drag {
    std::string_view sets;
    std::string board;
    Cell from{1, 2};
    Cell to{2, 2};
};

/// The cells (1, 2) and (2, 2) hold the pair, unless said otherwise. `mix` counts cleared lines, crosses and pairs.
const std::vector<Drag> kDrags = {
    {"a horizontal line, a cross and a vertical line in one run of five",
     checkerboard("mix 3", {{{0, 2}, "cat1"}, {{1, 2}, "cat3"}, {{3, 2}, "cat2"}, {{4, 2}, "cat"}, {{2, 1}, "cat"}}),
     {2, 1}},
    {"two lines", checkerboard("mix 2", {{{1, 2}, "cat1"}, {{2, 2}, "cat2"}})},
    {"a cross and a line", checkerboard("mix 2", {{{1, 2}, "cat3"}, {{2, 2}, "cat1"}})},
    {"two crosses", checkerboard("mix 2", {{{1, 2}, "cat3"}, {{2, 2}, "cat3"}})},
    {"a colour bomb and a dog", checkerboard("dog 12", {{{1, 2}, "bomb"}})},
    {"a colour bomb and a line",
     checkerboard("mix 3", {{{1, 2}, "bomb"}, {{2, 2}, "cat1"}, {{0, 0}, "cat"}, {{4, 4}, "cat"}})},
    {"a colour bomb and a cross",
     checkerboard("mix 3", {{{1, 2}, "bomb"}, {{2, 2}, "cat3"}, {{0, 0}, "cat"}, {{4, 4}, "cat"}})},
    {"two colour bombs", checkerboard("dog 10 ox 10", {{{1, 2}, "bomb"}, {{2, 2}, "bomb"}})},
};

/// Four animals, which a reshuffle can always rearrange, and a cabbage that the shovel takes for the win.
constexpr std::string_view kBoosterBoard = R"(moves 5
target cabbage 1
stars 100 200 300
spawn dog 25 ox 25 rabbit 25 duck 25

grid
dog    ox   cabbage duck rabbit
rabbit duck dog     ox   rabbit
dog    ox   rabbit  duck dog
rabbit duck dog     ox   rabbit
dog    ox   rabbit  duck dog
)";
constexpr Cell kMadeSpecial{0, 0};
constexpr Cell kCabbage{2, 4};
const int kBoosterLevel = kFirstLevel + static_cast<int>(kDrags.size());
constexpr ToolType kBoosters[] = {ToolType::arrowsetting, ToolType::rearrange, ToolType::forceremove};

void write(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

std::string levelText(int level) {
    return level == kBoosterLevel ? std::string(kBoosterBoard) : kDrags.at(level - kFirstLevel).board;
}

constexpr player::LevelRecord kThreeStars{.lock = false, .score = 50'000, .starNum = 3};

/// A player at the first of the levels with one of each booster, and the levels as an applied patch leaves them.
void prepare(const std::string& dataFolder) {
    {
        harness::Harness game({.now = core::SystemClock().now(), .dataFolder = dataFolder});
        player::UserData& profile = game.game().player().userData;
        for (int level = 1; level < kFirstLevel; ++level) profile.progress.getLevelInfo(level) = kThreeStars;
        profile.progress.getLevelInfo(kFirstLevel).lock = false;
        profile.progress.setCurLevel(kFirstLevel);
        for (const ToolType booster : kBoosters)
            profile.boosters.addTool(booster, 1 - profile.boosters.getTool(booster));
        profile.saveProfile();
        game.step();
    }
    using frame::UpdateDirectory;
    const std::string root = dataFolder + std::string(UpdateDirectory::UPD_RELATIVEE_ROOT);
    for (int level = kFirstLevel; level <= kBoosterLevel; ++level) {
        write(fmt::format("{}{}levels/levelConfig_{}.txt", root, UpdateDirectory::RES_ROOT, level), levelText(level));
    }
    std::ifstream shipped(support::binaryDir() / UpdateDirectory::SRC_ROOT / frame::FLIST);
    const auto package = core::JsonReader::parse(std::string(std::istreambuf_iterator<char>(shipped), {}));
    const std::string manifest =
        fmt::format(R"({{"core": {}, "cpp_version": {}, "res_version": {}}})", *package["core"].integer(),
                    *package["cpp_version"].integer(), *package["res_version"].integer() + 1);
    for (const std::string_view name : {frame::DOWNLOAD_FLIST, frame::FLIST}) {
        write(fmt::format("{}{}{}", root, UpdateDirectory::SRC_ROOT, name), manifest);
    }
}

struct Layout {
    /// Every cell as it looks on the first turn.
    std::map<Cell, Sight> cells;

    std::ptrdiff_t unlikeCells(const Image& screen) const {
        return std::ranges::count_if(cells, [&](const auto& cell) { return !cell.second.isIn(screen); });
    }
    bool isIn(const Image& screen) const { return unlikeCells(screen) <= kBlinking; }
};

struct Rehearsal {
    /// Whatever was clicked on the way from the cover to a level, and from one level to the next.
    std::vector<Sight> buttons;
    /// Looked for first: where the victory shows them, the start's buttons may seem to be, and would play again.
    std::vector<Sight> victoryButtons;
    /// Each level's button on the map and the player's pin over it, while it is the current level. The pin tells it
    /// from its neighbours, which look much alike, so that a won level is not opened again.
    std::map<int, std::pair<Sight, Sight>> levelButtons;
    Sight pauseButton;
    std::map<int, Layout> layouts;
    std::map<ToolType, Sight> boosterSlots;
};

template <class T>
bool is(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

/// Plays the levels without a window, as the test will play them with the mouse, and notes what it clicks.
Rehearsal rehearse(const std::string& dataFolder) {
    harness::Harness game(
        {.size = kWindow, .render = true, .now = core::SystemClock().now(), .dataFolder = dataFolder});
    Rehearsal seen;
    const auto see = [&game](const engine::Node& node) {
        return sightOf(game, node.worldBox().center(), game.screenshot(), kWindow);
    };
    const auto click = [&](const engine::Node* node, Sight* into = nullptr) {
        if (!node) throw harness::Failure("the rehearsal has lost its way: " + playtest::describeScreen(game));
        (into ? *into : seen.buttons.emplace_back()) = see(*node);
        game.tap(*node);
        game.run(kComingToRest);
    };
    const auto closePromotions = [&] {
        while (auto* promotion = playtest::frontPopup(game)) {
            if (is<screens::LayerStart>(promotion)) return;
            click(harness::findPicture(*promotion, res::STARTCLOSE));
        }
    };
    game.run(kComingToRest);
    click(game.findText(res::text::play));
    closePromotions();
    ui::services().customManager.addLayerNewbiePack();
    ui::services().customManager.addLayerSpin();
    game.run(kComingToRest);
    closePromotions();

    playtest::LevelDriver driver(game);
    const auto nextLevel = [&game] { return game.game().player().userData.progress.getCurLevel(); };
    const auto tool = [&](ToolType type) {
        return harness::find<boardview::ToolSprite>(*driver.scene().getBackground(),
                                                    [type](const auto& slot) { return slot.getToolType() == type; });
    };
    for (int level = kFirstLevel, glances = 0; level <= kBoosterLevel; ++glances) {
        if (glances > kMostGlances) throw harness::Failure("the rehearsal is stuck: " + playtest::describeScreen(game));
        engine::Node* popup = playtest::frontPopup(game);
        if (is<screens::LayerEndVictory>(popup)) {
            click(harness::findPicture(*popup, res::ENDARROW), &seen.victoryButtons.emplace_back());
        } else if (is<screens::LayerStart>(popup) && !seen.levelButtons.contains(nextLevel())) {
            // The map opens it by itself, but not when promotions come first: the test has to know the button.
            game.back();
        } else if (is<screens::LayerStart>(popup)) {
            click(harness::findLabel(*popup, ui::text(res::text::play)));
        } else if (popup && !boardview::runningModel()) {
            closePromotions();
        } else if (!boardview::runningModel()) {
            const int next = nextLevel();
            auto& [button, pin] = seen.levelButtons[next];
            pin = see(*game.findPicture(res::MAP_PIN_SELF));
            click(game.find<screens::LevelSprite>([next](auto& sprite) { return sprite.getLevel() == next; }), &button);
        } else {
            driver.begin();
            const Image screen = game.screenshot();
            seen.pauseButton = see(*game.findPicture(res::PAUSEGREEN));
            Layout& layout = seen.layouts[level];
            const board::Grid& grid = driver.model().getGrid();
            for (const Cell cell : grid.window()) {
                if (grid.isSwappable(cell) || cell == kCabbage) {
                    layout.cells[cell] = sightOf(game, driver.placeOf(cell), screen, kWindow);
                }
            }
            if (level < kBoosterLevel) {
                const Drag& drag = kDrags.at(level - kFirstLevel);
                driver.swap(drag.from, drag.to);
            } else {
                for (const ToolType booster : kBoosters) seen.boosterSlots[booster] = see(*tool(booster));
                driver.tapTool(ToolType::arrowsetting);
                game.step();
                driver.tapCell(kMadeSpecial);
                driver.settle();
                driver.tapTool(ToolType::rearrange);
                driver.settle();
                driver.tapTool(ToolType::forceremove);
                game.step();
                driver.tapCell(kCabbage);
            }
            game.waitFor<screens::LayerEndVictory>(kLongestLevel);
            ++level;
        }
        game.run(kComingToRest);
    }
    return seen;
}

struct RealWindowSpecials : testing::Test {
    RealWindowSpecials() { prepare(folder.path() + "data/"); }

    std::string log() const { return support::runShell(folder.path(), "cat log").output; }

    /// Whether the log has a line of statistics by that method that holds all of `fields`.
    bool hasReported(std::string_view method, const std::vector<std::string>& fields) const {
        std::istringstream lines(log());
        const std::string start = fmt::format("statistics {} ", method);
        for (std::string line; std::getline(lines, line);) {
            const auto holds = [&line](const std::string& field) { return line.find(field) != line.npos; };
            if (line.find(start) != line.npos && std::ranges::all_of(fields, holds)) return true;
        }
        return false;
    }
    bool hasWon(int level) const {
        return hasReported("levelEndNew", {R"("isVictory":1)", fmt::format(R"("level":{}}})", level)});
    }
    bool hasLost() const { return log().find(R"("isVictory":0)") != std::string::npos; }
    bool hasUsed(ToolType booster) const {
        return hasReported("useItem", {fmt::format(R"({{"itemName":{},)", core::toInt(booster))});
    }

    /// The first level that is not won yet.
    int level() const {
        int level = kFirstLevel;
        while (level <= kBoosterLevel && hasWon(level)) ++level;
        return level;
    }

    void glance() {
        const Image screen = desktop.look();
        const auto inView = [&](const std::vector<Sight>& sights) -> const Sight* {
            const auto found = std::ranges::find_if(sights, [&](const Sight& sight) { return sight.isIn(screen); });
            return found == sights.end() ? nullptr : &*found;
        };
        const Sight* button = inView(seen.victoryButtons);
        if (!button) button = inView(seen.buttons);
        if (const auto mapButton = seen.levelButtons.find(level()); !button && mapButton != seen.levelButtons.end()) {
            const auto& [levelButton, pin] = mapButton->second;
            if (levelButton.isIn(screen) && pin.isIn(screen)) button = &levelButton;
        }
        if (button) {
            desktop.click(button->place);
            eventually([&] { return !button->isIn(desktop.look()); }, kReactionSeconds);
            return;
        }
        if (!seen.pauseButton.isIn(screen)) return;
        if (level() == kBoosterLevel && hasUsed(kBoosters[0])) return useBoosters(screen);
        // The levels are told apart by their boards, so that one that is opened again is played again.
        const auto& [shown, layout] = *std::ranges::min_element(
            seen.layouts, {}, [&](const auto& entry) { return entry.second.unlikeCells(screen); });
        if (!layout.isIn(screen)) return;
        if (shown == kBoosterLevel) return useBoosters(screen);
        // Once the pieces move, the board no longer looks as rehearsed; a drag that came too early is made again.
        const Drag& drag = kDrags.at(shown - kFirstLevel);
        desktop.drag(layout.cells.at(drag.from).place, layout.cells.at(drag.to).place);
        eventually([&] { return !layout.isIn(desktop.look()); }, kReactionSeconds);
    }

    /// The special maker, then the reshuffle, and the shovel last, as it wins. A tap that came too early is made again.
    void useBoosters(const Image& screen) {
        const Layout& layout = seen.layouts.at(kBoosterLevel);
        const auto use = [&](ToolType booster, std::optional<Cell> cell) {
            desktop.click(seen.boosterSlots.at(booster).place);
            if (cell) desktop.click(layout.cells.at(*cell).place);
            eventually([&] { return hasUsed(booster); }, kReactionSeconds);
        };
        if (!hasUsed(kBoosters[0])) {
            if (layout.isIn(screen)) use(ToolType::arrowsetting, kMadeSpecial);
        } else if (!hasUsed(ToolType::rearrange)) {
            use(ToolType::rearrange, std::nullopt);
        } else if (!hasUsed(ToolType::forceremove) && layout.cells.at(kCabbage).isIn(screen)) {
            use(ToolType::forceremove, kCabbage);
        }
    }

    platform::TemporaryFolder rehearsalFolder;
    platform::TemporaryFolder folder;
    const Rehearsal seen = [this] {
        prepare(rehearsalFolder.path());
        return rehearse(rehearsalFolder.path());
    }();
    VirtualDesktop desktop{kWindow};
};

TEST_F(RealWindowSpecials, TheMouseSetsOffEverySpecialPairAndBoosterToTheEndOfEachLevel) {
    support::ChildProcess program(
        folder.path(),
        fmt::format(
            "env DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 '{}/bin/zentrik' --offline "
            "--data-dir data --language en --size {}x{} >log 2>&1",
            desktop.display(), support::binaryDir().string(), kWindow.width, kWindow.height));
    eventually(
        [&] {
            glance();
            return level() > kBoosterLevel || hasLost() || !program.isRunning();
        },
        kPatienceSeconds);
    const std::string picture = support::binaryDir() / "real_window_specials.png";
    desktop.look().savePng(picture);
    for (int level = kFirstLevel; level < kBoosterLevel; ++level) {
        EXPECT_TRUE(hasWon(level)) << "by " << kDrags.at(level - kFirstLevel).sets;
    }
    for (const ToolType booster : kBoosters) EXPECT_TRUE(hasUsed(booster)) << core::toInt(booster);
    ASSERT_TRUE(hasWon(kBoosterLevel)) << "the screen is in " << picture << "\n" << log();
    ASSERT_TRUE(program.end()) << log();

    const harness::Harness nextRun({.dataFolder = folder.path() + "data/"});
    const player::UserData& profile = nextRun.game().player().userData;
    EXPECT_EQ(profile.progress.getCurLevel(), kBoosterLevel + 1);
    for (int level = kFirstLevel; level <= kBoosterLevel; ++level)
        EXPECT_GE(profile.progress.levelInfo(level).starNum, 1);
    for (const ToolType booster : kBoosters) EXPECT_EQ(profile.boosters.getTool(booster), 0) << core::toInt(booster);
}

}  // namespace
}  // namespace app
