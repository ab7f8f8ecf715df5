/*
 * Checks the timing and arithmetic of node actions in a stage whose time the tests move on
 * themselves, by ticks of a sixtieth of a second or by seconds. Actions start with run() and
 * progress as time passes; callbacks made with noting() write words into a trace, from which the
 * tests read what ran and in which order.
 */
#include "engine/actions/actions.h"

#include "engine/actions/ease.h"
#include "engine/stage.h"

namespace engine {
namespace {

using namespace act;

struct ActionsTest : StageTest {
    Node& node = scene.add();
};

TEST_F(ActionsTest, PathsPassTheirMiddleAndEndExactly) {
    struct Case {
        Action action;
        Vec2 middle;
        Vec2 end;
    };
    // All start at (10, 20) and take up to a second, so 30 ticks are the middle. For the curve
    // that is (P0 + 3 P1 + 3 P2 + P3) / 8, in x (10 + 30 + 270 + 90) / 8 = 50. The double jump is
    // back on the ground there. In the sequence the last move starts at 0.25 s and is half done, 4
    // of 8.
    const Case cases[] = {
        {moveTo(1, {0.1F, 70.3F}), {5.05F, 45.15F}, {0.1F, 70.3F}},
        {jumpBy(1, {20, 0}, 30), {20, 50}, {30, 20}},
        {jumpTo(1, {50, 20}, 30, 2), {30, 20}, {50, 20}},
        {bezierTo(1, {10, 100}, {90, 100}, {90, 20}), {50, 80}, {90, 20}},
        {easeIn(moveBy(1, {100, 0})), {35, 20}, {110, 20}},
        {repeat(moveBy(0.25F, {10, 0}), 4), {30, 20}, {50, 20}},
        {sequence(moveBy(0.01F, {8, 0}), delay(0.24F), moveBy(0.5F, {0, 8})), {18, 24}, {18, 28}},
    };
    for (const Case& each : cases) {
        node.setPosition(10, 20);
        node.run(each.action);
        tick(30);
        EXPECT_THAT(node.position(), IsNear(each.middle.x, each.middle.y));
        tick(30);
        // Compared exactly, unlike the middle: rounding errors from the ticks must not remain in
        // the final position.
        EXPECT_EQ(node.position(), each.end);
        EXPECT_EQ(node.actionCount(), 0);
    }
}

TEST_F(ActionsTest, EachStepStartsFromWhatTheLastOneLeft) {
    node.setPosition(10, 0);
    node.run(sequence(scaleTo(0.1F, 2, 3), scaleBy(0.1F, 2), rotateBy(0.1F, 260), orbitBy(0.1F, {}, 90),
                      rotateTo(0.1F, 10), fadeOut(0.1F), tintTo(0.1F, {10, 20, 30})));
    director.advance(0.7);
    EXPECT_THAT((Vec2{node.scaleX(), node.scaleY()}), IsNear(4, 6));
    EXPECT_THAT(node.position(), IsNear(0, -10));
    // rotateTo takes the shorter way, forwards past 360, so the angle ends at 370 and not at 10.
    EXPECT_FLOAT_EQ(node.rotation(), 370);
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_EQ(node.color(), (Color{10, 20, 30}));
}

TEST_F(ActionsTest, ConcurrentMovesAddUpAndFinishInStartOrder) {
    node.setVisible(false);
    node.run(sequence(moveTo(0.2F, {100, 0}), call(noting("first"))));
    node.run(sequence(moveBy(0.2F, {0, 50}), call(noting("second"))));
    // 0.2 s are twelve ticks, so nothing may have finished after eleven. Being invisible does not
    // hold the actions up.
    tick(11);
    EXPECT_EQ(trace, "");
    tick();
    EXPECT_EQ(trace, "first second");
    EXPECT_THAT(node.position(), IsNear(100, 50));
}

TEST_F(ActionsTest, AZeroDelayFiresOnALaterTick) {
    // An action started from within a callback waits for the next tick, even with no delay.
    node.run(after(0, [&] { note("outer"), node.run(after(0, noting("inner"))); }));
    EXPECT_EQ(trace, "");
    tick();
    EXPECT_EQ(trace, "outer");
    tick();
    EXPECT_EQ(trace, "outer inner");
}

TEST_F(ActionsTest, EndlessActionsNeitherDriftNorSpin) {
    int rounds = 0;
    int spins = 0;
    node.run(sequence(delay(1), forever(after(0.13F, [&] { ++rounds; }))));
    node.run(forever(call([&] { ++spins; })));
    director.advance(14.05);
    // After the first second 13.05 s remain, enough for 100 rounds of 0.13 s. Rounding each round
    // up to 8 whole ticks would give only 97, so time left over has to carry into the next round.
    EXPECT_EQ(rounds, 100);
    // 14.05 s are 843 ticks: an endless action that takes no time runs once a tick instead of
    // looping forever within one.
    EXPECT_EQ(spins, 843);
}

TEST_F(ActionsTest, AnEaseOvershootsOnlyTheLongestPartsOfAGroup) {
    node.run(easeBackOut(together(moveBy(1, {100, 0}), scaleTo(0.5F, 2), call(noting("once")))));
    tick(35);
    // At 35 of 60 ticks the curve stands at about 1.1. The scaling lasts only half as long as the
    // group and stays at its end value, and the callback must not repeat when the curve comes back
    // to 1.
    EXPECT_NEAR(node.position().x, 110, 0.1);
    EXPECT_EQ(node.scaleX(), 2);
    tick(25);
    EXPECT_EQ(node.position().x, 100);
    EXPECT_EQ(trace, "once");
}

TEST_F(ActionsTest, AStepMayRemoveStopOrDestroyItsNode) {
    const auto runAround = [&](Action step) {
        Node& runner = scene.add();
        // The step comes at 0.1 s, "next" directly after it, "other" at 0.15 s and "later" at 0.2
        // s.
        runner.run(sequence(delay(0.1F), step, call(noting("next")), after(0.1F, noting("later"))));
        runner.run(after(0.15F, noting("other")));
        director.advance(1);
        return takeTrace();
    };
    EXPECT_EQ(runAround(call(nullptr)), "next other later");
    // Removal lets the sequence finish what is due at that moment, but the node gets no more time.
    // Stopping or destroying, below, cuts off even "next".
    EXPECT_EQ(runAround(removeSelf()), "next");
    EXPECT_EQ(runAround(callWithNode(&Node::stopAllActions)), "");
    EXPECT_EQ(runAround(callWithNode([](Node& self) { self.detach().reset(); })), "");
}

TEST_F(ActionsTest, TagsStopOnlyTheirOwnActions) {
    node.run(after(0.1F, noting("stopped")), 1);
    node.run(after(0.1F, noting("kept")), 2);
    node.stopAction(1);
    EXPECT_FALSE(node.hasAction(1));
    EXPECT_TRUE(node.hasAction(2));
    director.advance(0.1);
    EXPECT_EQ(trace, "kept");
    EXPECT_FALSE(node.hasAction(2));
}

TEST(Curves, RunFromZeroToOneWithoutJumps) {
    using namespace curve;
    for (const auto shape : {sineInOut, backIn, backOut, backInOut, elasticOut, bounceOut}) {
        EXPECT_NEAR(shape(0), 0, 1e-6);
        EXPECT_NEAR(shape(1), 1, 1e-6);
        // Checks for jumps only, not for a range, because the back and elastic curves leave 0 to 1
        // on their way.
        for (float t = 0; t < 0.999F; t += 0.001F) ASSERT_NEAR(shape(t), shape(t + 0.001F), 0.02) << t;
    }
}

}  // namespace
}  // namespace engine
