/*
 * Tries the test harness itself on small scenes and requests. Actions and requests are queued
 * first and take effect only when the game is advanced by a step or a run, so each test controls
 * the moment at which it looks at the outcome. What the harness can't do or find must reach the
 * test as a Failure.
 */
#include "harness/harness.h"

#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "engine/events/events.h"
#include "engine/scene/sprite.h"
#include "frame/layout/layout_util.h"
#include "frame/services.h"
#include "res/app.h"

namespace harness {
namespace {

using platform::Language;

TEST(Harness, FailsOnAnErrorOrAnythingMissing) {
    const std::function<void()> mistakes[] = {
        [] { throw std::runtime_error("moo"); },
        [] { engine::Sprite("NO_SUCH_PICTURE"); },
        [] { frame::services().localization.getLocalizedString("noSuchText"); },
    };
    Harness game;
    for (const auto& mistake : mistakes) {
        game.scene().run(engine::act::call(mistake));
        EXPECT_THROW(game.step(), Failure);
        // The mistake is reported once, and the same game stays usable for the next one.
        EXPECT_NO_THROW(game.step());
    }
}

TEST(Harness, TwoGamesTakeTurns) {
    Harness english;
    {
        Harness japanese({.language = Language::japanese});
        std::string seen;
        for (Harness* game : {&english, &japanese, &english}) {
            game->scene().run(
                engine::act::call([&seen] { seen += frame::services().localization.isJapanese() ? 'j' : 'e'; }));
        }
        // The letters follow the order of the steps, not of the queueing: the Japanese game adds
        // "j", then the English one runs both its actions. Each must see its own services.
        japanese.step();
        english.step();
        EXPECT_EQ(seen, "jee");
    }
    // The other game is gone by now, and this one must still work.
    english.restart();
    english.step();
}

TEST(Harness, FindsTapsDragsAndPhotographsWhatIsOnStage) {
    Harness game({.size = {307, 512}, .render = true});
    engine::Scene& scene = game.director().replaceScene();
    scene.add<engine::ColorLayer>(engine::Color::hex(0x00ff00));
    auto& icon = frame::layoutParentCenter(scene.add<engine::Sprite>(res::APP_ICON));
    std::vector<engine::Vec2> lifts;
    icon.keep(
        engine::events().onTouch(icon, {.began = [](const engine::Touch&) { return engine::Claim::swallow; },
                                        .ended = [&lifts](const auto& touch) { lifts.push_back(touch.location); }}));

    game.step();
    EXPECT_EQ(&game.waitFor<engine::Sprite>(), &icon);
    game.tapPicture(res::APP_ICON);
    game.drag({0, 0}, {30, 40});
    // The handler claims a touch wherever it begins, so the drag counts too, and is lifted at its
    // end point.
    EXPECT_THAT(lifts, testing::ElementsAre(icon.position(), engine::Vec2{30, 40}));
    EXPECT_EQ(game.screenshot().at(5, 5), engine::Color::hex(0x00ff00));

    icon.setVisible(false);
    EXPECT_THROW(game.tapPicture(res::APP_ICON), Failure);
    // A hidden sprite can't be tapped, yet it is still on stage and so doesn't count as gone.
    EXPECT_THROW(game.waitUntilGone<engine::Sprite>(1), Failure);
}

TEST(Harness, AHeldRequestIsAnsweredOnRelease) {
    Harness game;
    std::string answer;
    game.http().hold("slow.php");
    game.frame().commands.send(
        frame::Command::form("http://a/slow.php", 2).onSucceed([&](auto text) { answer = text; }));
    // The reply is ready before the run, so an empty answer afterwards is due to the hold alone.
    game.http().reply("slow.php", "OK");
    game.run(1);
    EXPECT_EQ(answer, "");
    game.http().release("slow.php");
    game.step();
    EXPECT_EQ(answer, "OK");
}

}  // namespace
}  // namespace harness
