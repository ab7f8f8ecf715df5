/*
 * Runs a whole game in the harness and puts it through what a phone does to an app: leaving and
 * coming back, errors that nothing catches, and relaunches. Time and language are set on the
 * harness, and work put off to a later frame happens only when the test steps, so the checks
 * before and after a step show which frame did it. A relaunch replaces the player services, so
 * references taken before it must not be used after it.
 */
#include <gmock/gmock.h>

#include "app/main_scene.h"
#include "app/my_app.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/events/input.h"
#include "frame/services.h"
#include "frame/updater/updater_manager.h"
#include "harness/harness.h"
#include "harness/saved_profile.h"
#include "player/services.h"
#include "support/heap.h"

namespace app {
namespace {

using harness::Harness;
using platform::Language;

using support::allocatedBytes;

TEST(LifeCycle, ComingBackReloadsAfterMoreThanTwoHoursOrAChangeOfJapanese) {
    // The cases share one game, so each language is judged against that of the row before:
    // Japanese reloads when it follows another language, not when it follows itself, and leaving
    // it reloads again. English to other after one second does not. Reordering the rows changes
    // the expected results.
    const std::tuple<core::Seconds, Language, bool> cases[] = {
        {7200, Language::english, false}, {7201, Language::english, true}, {1, Language::other, false},
        {1, Language::japanese, true},    {1, Language::japanese, false},  {1, Language::other, true}};
    Harness game;
    for (const auto& [time, language, reloads] : cases) {
        const int launches = game.launchCount();
        game.host().device.language = language;
        game.stayAway(time);
        EXPECT_EQ(game.launchCount() - launches, reloads ? 1 : 0) << time;
        EXPECT_EQ(game.frame().localization.isJapanese(), language == Language::japanese);
        EXPECT_TRUE(game.director().events().isEnabled());
        EXPECT_TRUE(game.find<MainScene>());
    }
}

TEST(LifeCycle, ComingBackWaitsAFrameToResume) {
    Harness game;
    std::string calls;
    MyApp& gameApp = game.game().gameApp();
    gameApp.whenEnteringBackground([&calls] { calls += "background "; });
    gameApp.whenEnteringForeground([&calls] { calls += "foreground "; });
    gameApp.whenResumed([&calls] { calls += "resumed"; });

    game.enterBackground();
    // The state is set directly, with no step, so that the check falls between the return and the
    // frame that resumes.
    game.input().setAppState(engine::AppState::foreground);
    EXPECT_EQ(calls, "background foreground ");
    game.step();
    EXPECT_EQ(std::exchange(calls, ""), "background foreground resumed");

    game.enterBackground();
    // A day is beyond the two hours, so this return leads to a reload: events stay off and the
    // resumed callback does not come, even after two frames.
    game.clock().advance(core::kDay);
    game.input().setAppState(engine::AppState::foreground);
    EXPECT_FALSE(game.director().events().isEnabled());
    game.step(2);
    EXPECT_EQ(calls, "background foreground ");
}

TEST(LifeCycle, TheMusicPausesAndResumesOnlyIfItIsSwitchedOn) {
    Harness game;
    engine::Audio& audio = game.director().audio();
    audio.playMusic("audio/bgm_mainScene_m.mp3");
    // The music is started once, before the loop, so the pass with music on has to come first; the
    // other pass leaves it silent.
    for (const bool isOn : {true, false}) {
        game.frame().settings.enableMusic(isOn);
        game.enterBackground();
        EXPECT_FALSE(audio.isMusicPlaying());
        game.enterForeground();
        EXPECT_EQ(audio.isMusicPlaying(), isOn);
    }
}

TEST(LifeCycle, AnUncaughtErrorIsReportedAndTheGameGoesOn) {
    Harness game({.failOnErrors = false});
    bool wentOn = false;
    game.scene().run(engine::act::call([] { throw std::runtime_error("moo"); }));
    // The second error comes from a failure callback, and the command sent after it shows that the
    // queue outlives the throw.
    game.frame().commands.send(
        frame::Command::form("http://a/b", 2).onFailed([](int, auto) { throw std::runtime_error("oink"); }));
    game.frame().commands.send(frame::Command::form("http://a/c", 2).onFailed([&](int, auto) { wentOn = true; }));
    game.step(2);

    EXPECT_TRUE(wentOn);
    EXPECT_EQ(game.log().count("uncaught error"), 2);
    const auto reports = game.http().requestsTo("saverror.php");
    // Both errors are logged but one report is posted, the one that carries "oink".
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(formField(reports[0], "game"), "com.brisvane.zentrik");
    EXPECT_EQ(formField(reports[0], "version"), "1_1_28");
    EXPECT_THAT(*formField(reports[0], "error"), testing::HasSubstr("oink"));
}

TEST(LifeCycle, ARelaunchWaitsForTheEndOfTheFrameAndEndsTheSceneBeforeTheServices) {
    // Records the services' address as the scene is destroyed, or null if their commands were
    // already finalized. The reference lets the result outlive the node.
    struct Witness : engine::Node {
        explicit Witness(const frame::Services*& seen) : _seen(seen) {}
        ~Witness() override { _seen = frame::services().commands.hasFinalized() ? nullptr : &frame::services(); }
        const frame::Services*& _seen;
    };
    Harness game;
    const frame::Services* first = &game.frame();
    const frame::Services* seen = nullptr;
    // The restart is asked for from inside a running action, so the first step must end with the
    // old scene still in place.
    game.scene().add<Witness>(seen).run(engine::act::call([&game] { game.game().appLauncher().restartLauncher(); }));
    game.step();
    EXPECT_EQ(game.launchCount(), 1);
    game.step();
    EXPECT_EQ(game.launchCount(), 2);
    // The first services may be gone by now, so the pointers are compared and not followed.
    EXPECT_EQ(seen, first);
}

TEST(LifeCycle, ARelaunchWaitsForTheWritesThatADiskFallingBehindHasNotDone) {
    Harness game({.writesLate = true});
    game.step(2);
    player::Services& before = game.game().player();
    // Copied as a number, since the wallet behind it belongs to the launch that is about to end.
    const int coins = before.userData.wallet.getCoin() + 1234;
    before.userData.wallet.addCoin(1234);
    before.saveRequest.saveData();
    game.step();  // Which posts the write, which the disk has yet to do when the relaunch comes.
    game.game().appLauncher().restartLauncher();
    game.step();
    ASSERT_EQ(game.launchCount(), 2);
    EXPECT_EQ(game.game().player().userData.wallet.getCoin(), coins);
    EXPECT_EQ(harness::savedProfile(game.host())["coin"].integer(), coins);
}

TEST(LifeCycle, FiftyRelaunchesDoNotGrow) {
    constexpr std::size_t kSlack = 32 << 10;
    Harness game;
    const auto relaunch = [&game](int times) {
        for (int count = 0; count < times; ++count) {
            game.game().appLauncher().restartLauncher();
            game.step(10);
            // The log and the requests pile up in the harness, and would otherwise count as
            // growth.
            game.log().clear();
            game.http().clearRequests();
        }
        return allocatedBytes();
    };
    // Five relaunches first, so that what is allocated just once is already in the baseline. With
    // the first launch that makes 1 + 5 + 50 = 56.
    const std::size_t before = relaunch(5);
    const std::size_t after = relaunch(50);
    EXPECT_EQ(game.launchCount(), 56);
    // The slack is added to the baseline because the sizes are unsigned: after - before would wrap
    // if memory had shrunk.
    EXPECT_LT(after, before + kSlack);
    RecordProperty("growthInBytes", static_cast<int>(after - before));
}

}  // namespace
}  // namespace app
