/*
 * Plays movements on an Animation node and compares what it reports and draws with what is
 * expected. The fixture writes a small animation group and its picture before each test, and the
 * ball's handlers note frame events and movement events in one trace, so their order among each
 * other is checked too. A test starts a movement, lets time pass with tick, and then reads and
 * empties the trace with takeTrace.
 */
#include "engine/animation/animation.h"

#include "core/text.h"
#include "engine/animation/animation_library.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"
#include "engine/stage.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

// At 60 ticks a second idle lasts 6 ticks and hop 24, so hop moves one point a tick and its events
// at 0.2 fall on tick 12. The tests count on these numbers, and the table of damages on the exact
// spelling.
constexpr std::string_view kGroup = R"({
    "pictures": [{"texture": "dot.png", "rect": [0, 0, 4, 4]}],
    "animations": {"ball": {"parts": [{"parent": -1, "picture": 0}], "order": [0], "movements": [
        {"name": "idle", "length": 0.1, "loop": true, "events": [{"time": 0, "name": "beat"}]},
        {"name": "hop", "length": 0.4,
         "tracks": [{"part": 0, "property": "move", "keys": [[0, "linear", 0, 0], [0.4, "linear", 24, 0]]}],
         "events": [{"time": 0.2, "name": "top"}, {"time": 0.2, "name": "also"}, {"time": 0.4, "name": "land"}]}]}}})";

struct AnimationTest : StageTest {
    AnimationTest() {
        files.write("resources.json", R"({"animations": {"ball": "group.json"}})");
        files.write("group.json", kGroup);
        files.write("dot.png", Image::filled({4, 4}, kWhite));
    }

    Animation& addBall() {
        auto& ball = scene.add<Animation>("ball");
        ball.setPosition(100, 100);
        ball.onFrameEvent([this](std::string_view event) { note(std::string(event)); });
        ball.onMovement([this](MovementEvent event, std::string_view movement) {
            // The names stand in the order of the MovementEvent values, because the value is used
            // as the index.
            constexpr std::array kNames{"start:", "complete:", "loop:"};
            note(kNames.at(static_cast<std::size_t>(event)) + std::string(movement));
        });
        return ball;
    }

    // The picture's 4 pixels make 2 points, centred on the node, so the first vertex lies 1 point
    // to the left of the place asked for.
    float drawnX() { return director.draw().vertices()[0].position.x + 1; }
};

TEST_F(AnimationTest, EventsComeOnTheirTicksAndTheLastPoseIsHeld) {
    auto& ball = addBall();
    tick(5);
    EXPECT_FLOAT_EQ(drawnX(), 100) << "the rest pose";
    ball.play("hop");
    EXPECT_EQ(takeTrace(), "");
    // Eleven ticks end just short of 0.2 seconds. The start is reported in a tick and not inside
    // play, as the empty trace above shows.
    tick(11);
    EXPECT_EQ(takeTrace(), "start:hop");
    tick();
    EXPECT_EQ(takeTrace(), "top also");
    EXPECT_NEAR(drawnX(), 112, 0.01);
    tick(12);
    EXPECT_EQ(takeTrace(), "land complete:hop");
    tick(30);
    EXPECT_EQ(takeTrace(), "");
    EXPECT_FALSE(ball.isPlaying());
    EXPECT_FLOAT_EQ(drawnX(), 124);
}

TEST_F(AnimationTest, OnlyMovementsThatDoNotLoopCompleteEvenWhenHidden) {
    auto& ball = addBall();
    ball.setVisible(false);
    ball.play(0);
    tick(12);
    // Twelve ticks are two rounds of idle, and the last beat, at time 0, already belongs to the
    // third.
    EXPECT_EQ(takeTrace(), "start:idle beat loop:idle beat loop:idle beat");
    ball.play("idle", false);
    tick(12);
    EXPECT_EQ(takeTrace(), "start:idle beat complete:idle");
    ball.play("hop", true);
    // At this speed one tick covers 48 / 60 = 0.8 seconds, which is two whole hops.
    ball.setSpeed(48);
    tick();
    EXPECT_EQ(takeTrace(), "start:hop top also land loop:hop top also land loop:hop") << "speed skips nothing";
}

TEST_F(AnimationTest, SeekingSkipsEventsAndASecondMovementPlaysOverTheFirst) {
    auto& ball = addBall();
    ball.play("hop");
    // This passes the events at 0.2 unheard and leaves 0.1 seconds of hop, just as long as idle
    // takes, so both end on the sixth tick.
    ball.seek(0.3F);
    ball.playOver("idle", false);
    tick(6);
    EXPECT_EQ(takeTrace(), "start:hop start:idle beat land complete:hop complete:idle");
    EXPECT_FLOAT_EQ(drawnX(), 124);
}

TEST_F(AnimationTest, AHandlerMayChangeAnythingAboutItsNode) {
    // Each change is made inside the handler for top. In no case is also heard, though it is due
    // at the same time.
    const std::pair<std::function<void(Animation&)>, std::string> cases[] = {
        {[](Animation& ball) { ball.play("idle", false); }, "top start:idle beat complete:idle"},
        {[](Animation& ball) { ball.onFrameEvent({}); }, "top complete:hop"},
        {[](Animation& ball) { ball.stop(); }, "top"},
        {[](Animation& ball) { ball.removeFromParent(); }, "top"},
        {[](Animation& ball) { ball.detach(); }, "top"},
    };
    for (const auto& [change, expected] : cases) {
        auto& ball = addBall();
        // The event is noted after the change, so the handler must outlast its own replacement,
        // and also detach, where the returned owner is dropped and the node goes with it.
        ball.onFrameEvent([this, &ball, change = change](std::string_view event) {
            if (event == "top") change(ball);
            note(std::string(event));
        });
        ball.play("hop");
        tick(40);
        EXPECT_EQ(takeTrace(), "start:hop " + expected);
    }
}

TEST_F(AnimationTest, WhatIsMissingIsReportedAndStillCompletes) {
    auto& ghost = scene.add<Animation>("ghost");
    ghost.onComplete(noting("done"));
    ghost.play("idle", true);
    tick(3);
    // The movement was asked to loop, yet it completes once, so whoever waits for its end is not
    // left waiting.
    EXPECT_EQ(takeTrace(), "done");
    EXPECT_THAT(problems(), testing::ElementsAre(HasSubstr("ghost"), HasSubstr("idle")));
}

TEST_F(AnimationTest, ABrokenFileIsNamedAndDrawsNothing) {
    // Each pair replaces a piece of the group's text: the first cuts off its end, others make a
    // part its own parent, point an index outside its list or let key times run backwards.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"}]}]}}}", ""},
        {"dot.png", "gone.png"},
        {R"("parent": -1)", R"("parent": 0)"},
        {R"("picture": 0)", R"("picture": 1)"},
        {R"("order": [0])", R"("order": [7])"},
        {R"("part": 0)", R"("part": -1)"},
        {R"("move")", R"("picture")"},
        {R"([0.4, "linear")", R"([-1, "linear")"},
        {"linear", "wobbly"},
    };
    for (const auto& [from, to] : damages) {
        // Without this a report from the round before would satisfy the check below.
        director.diagnostics().clearProblems();
        files.write("group.json", core::replaceAll(kGroup, from, to));
        addBall().play("hop");
        tick();
        EXPECT_EQ(director.draw().quadCount(), 0) << to;
        EXPECT_THAT(problems(), Contains(HasSubstr("group.json"))) << to;
    }
}

TEST_F(AnimationTest, AGroupStaysLoadedWhileItIsUsedOrKept) {
    const std::size_t before = pictures().loadedCount();
    addBall().removeFromParent();
    // The removed node lives until the tick ends, and until then it holds its group and the
    // group's picture.
    EXPECT_EQ(pictures().loadedCount(), before + 1);
    tick();
    EXPECT_EQ(pictures().loadedCount(), before);
    // No node uses the group now, so it stays loaded on account of this call until clear.
    EXPECT_TRUE(animations().loadGroup("group.json"));
    EXPECT_EQ(pictures().loadedCount(), before + 1);
    animations().clear();
    EXPECT_EQ(pictures().loadedCount(), before);
}

}  // namespace
}  // namespace engine
