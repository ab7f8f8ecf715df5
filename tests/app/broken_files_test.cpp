/*
 * Runs whole games against files that cannot be read: a level record cut short in an applied
 * patch, and a folder, pipe or link where the save or the preferences belong. The first test
 * follows coins, energy and boosters through a level start that fails, and expects them back. The
 * second launches the game twice beside the strange file, which must stay as it was while the
 * player is told. Both reach the map through playFromTheCover and change the running game's
 * profile directly to set up their amounts.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/screen_sight.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"
#include "frame/host.h"
#include "harness/harness.h"
#include "harness/map_play.h"
#include "platform/files/temporary_folder.h"
#include "player/events/adventure_info.h"
#include "player/services.h"
#include "playtest/sight.h"
#include "res/hud.h"
#include "res/map.h"
#include "res/ui.h"
#include "screens/level/start/booster_slot.h"
#include "screens/map/page/layer_map.h"
#include "screens/map/page/level_sprite.h"
#include "support/pipe.h"
#include "ui/services.h"
#include "ui/tips/layer_tip.h"

namespace app {
namespace {

using harness::Harness;

/// Its start popup offers all three boosters, for 18,000 coins in all.
constexpr int kBrokenLevel = 16;
// Covers all three boosters and leaves 20,000 - 18,000 = 2,000.
constexpr int kCoins = 20'000;

player::UserData& profile() {
    return ui::services().player.userData;
}

// A null node fails the test with a description of the screen, but the assertion returns from this
// helper alone and the caller runs on.
void click(Harness& game, const engine::Node* node) {
    ASSERT_NE(node, nullptr) << playtest::describeScreen(game);
    game.tap(*node);
    game.run(kComingToRest);
}

/// From the cover to the map at the current level, past whatever greets the player there.
void playFromTheCover(Harness& game) {
    // After the tap on play, the loop closes the popup in front until there is none, so it copes
    // with no greeting as well as with several in a row.
    harness::waitForCover(game);
    click(game, game.findText(res::text::play));
    while (auto* promotion = playtest::frontPopup(game)) click(game, harness::findPicture(*promotion, res::STARTCLOSE));
}

/// An applied patch whose record of one level no game can read.
void breakLevelRecord(frame::Host& host) {
    const std::string update = host.files.getWritablePath() + ".upd_v2/";
    ASSERT_TRUE(host.files.writeFile(update + "src/flist.json", R"({"core": 1, "cpp_version": 1, "res_version": 29})"));
    const std::string record = fmt::format("{}res/levels/levelConfig_{}.txt", update, kBrokenLevel);
    // The text ends where the value of "height" is due, so it cannot be parsed as JSON.
    ASSERT_TRUE(host.files.writeFile(record, R"({"width": 9, "height": )"));
}

TEST(BrokenFiles, ALevelThatCannotBeOpenedGivesBackWhatItsStartTook) {
    // Errors must not fail this game by themselves, since the unreadable record is meant to be
    // reported and the test looks for that report among the problems.
    Harness game({.prepare = breakLevelRecord, .failOnErrors = false});
    harness::reachLevel(game, kBrokenLevel);
    // Adding the difference brings the balance to exactly kCoins whatever the profile began with:
    // from 500 it adds 19,500.
    profile().wallet.addCoin(kCoins - profile().wallet.getCoin());
    const int energy = profile().energy.getHeart();
    playFromTheCover(game);

    click(game, game.find<screens::LevelSprite>([](auto& button) { return button.getLevel() == kBrokenLevel; }));
    for (const screens::BoosterSlot* slot : game.findAll<screens::BoosterSlot>()) click(game, slot);
    // Makes sure that the boosters were really paid for; otherwise the refund check below would
    // pass with nothing bought.
    ASSERT_EQ(profile().wallet.getCoin(), kCoins - 18'000);
    game.tapText(res::text::play);

    EXPECT_TRUE(game.runUntil([&game] { return game.findText(res::text::level_unopened_refund) != nullptr; }));
    EXPECT_EQ(profile().energy.getHeart(), energy);
    EXPECT_EQ(profile().wallet.getCoin(), kCoins);
    // The price came back in coins, so no booster may stay behind as well.
    for (const auto& slot : player::kStartSlots) EXPECT_EQ(profile().boosters.getTempToolNum(slot.booster), 0);
    EXPECT_EQ(profile().getAdvInfo().getOneDayPlay(), 0);
    EXPECT_THAT(game.director().diagnostics().problems(),
                testing::Contains(testing::HasSubstr(fmt::format("levelConfig_{}.txt", kBrokenLevel))));

    game.waitFor<screens::LayerMap>();
    EXPECT_FALSE(game.findText(res::text::level_unopened_refund));
}

/// What no game leaves where its save or its preferences belong, and what none can read. The folder stops even a reader
/// who may read all; the link leads out of the data folder.
class Stranger {
public:
    enum class Kind { folder, pipe, link };

    // The folder has to exist before the file inside it can be written. A link may be made before
    // its target, which the last line then creates. A pipe gets no contents, so isUntouched checks
    // its type alone.
    Stranger(Kind kind, const std::string& path) : _kind(kind), _path(path) {
        if (kind == Kind::pipe) _pipe.emplace(path);
        if (kind == Kind::folder) std::filesystem::create_directory(path);
        if (kind == Kind::link) std::filesystem::create_symlink(kept(), path);
        if (kind != Kind::pipe) std::ofstream(kept()) << "kept";
    }

    bool isUntouched() const {
        using enum std::filesystem::file_type;
        std::error_code ignored;
        // Looks at the link itself rather than at what it leads to, so a link replaced by a plain
        // file is noticed. With the error code, a path that has gone gives a type that matches no
        // case instead of throwing.
        const auto type = std::filesystem::symlink_status(_path, ignored).type();
        switch (_kind) {
            case Kind::folder: return type == directory && contentOf(kept()) == "kept";
            case Kind::pipe: return type == fifo;
            case Kind::link: return type == symlink && contentOf(kept()) == "kept";
        }
        return false;
    }

private:
    std::string kept() const { return _kind == Kind::folder ? _path + "/progress" : _elsewhere.path() + "progress"; }
    // A file that cannot be opened reads as empty text, which differs from "kept" and so counts as
    // touched.
    static std::string contentOf(const std::string& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    Kind _kind;
    std::string _path;
    platform::TemporaryFolder _elsewhere;
    // Filled for Kind::pipe alone, and held as long as the Stranger lives.
    std::optional<support::Pipe> _pipe;
};

TEST(BrokenFiles, ASaveOrPreferencesThatCannotBeReadAreKeptAndEachLaunchSaysOnceThatNothingIsSaved) {
    using enum Stranger::Kind;
    const std::pair<std::string_view, Stranger::Kind> cases[] = {
        {"match.data", folder}, {"match.data", pipe}, {"match.data", link}, {"preferences.json", pipe}};
    for (const auto& [file, kind] : cases) {
        SCOPED_TRACE(fmt::format("{} is a {}", file, kind == folder ? "folder" : kind == pipe ? "pipe" : "link"));
        const platform::TemporaryFolder data;
        // Made after the data folder and before the game, so that the first launch already meets
        // it. Destruction runs the other way: the game goes first and the folder last.
        const Stranger stranger(kind, data.path() + std::string(file));
        Harness game({.dataFolder = data.path()});
        // The second round shows that the message comes back with a new launch, although it was
        // closed in the one before.
        for (int launch = 1; launch <= 2; ++launch) {
            auto& tip = game.waitFor<ui::LayerTip>();
            game.run(kComingToRest);
            EXPECT_TRUE(game.findText(res::text::save_refused)) << launch;
            click(game, harness::findPicture(tip, res::STARTCLOSE));
            EXPECT_FALSE(game.findText(res::text::save_refused)) << launch;

            playFromTheCover(game);
            // Gives the game something new to save, so that the check of the stranger below means
            // something.
            profile().wallet.addCoin(500);
            game.back();
            game.run(kComingToRest);
            EXPECT_TRUE(game.findText(res::text::play)) << launch;
            // Back on the cover in the same launch, the message must not appear a second time.
            EXPECT_FALSE(game.findText(res::text::save_refused)) << launch;
            EXPECT_TRUE(stranger.isUntouched()) << launch;
            game.restart();
        }
    }
}

}  // namespace
}  // namespace app
