/*
 * Sends touches, wheel turns, named events and app state changes through the stage and checks who
 * hears them and in which order. Listeners made by addListener belong to a node and write their
 * name and the phase of the touch in the trace. Their claim decides whether they get the rest of a
 * touch and whether those behind them are asked at all.
 */
#include "engine/scene/clip.h"
#include "engine/stage.h"

namespace engine {
namespace {

struct EventsTest : StageTest {
    TouchListener tracing(const std::string& name, Claim claim) {
        const auto phase = [=, this](const char* mark) { return [=, this](const Touch&) { note(name + mark); }; };
        // The comma operator notes the name first and then returns the claim.
        return {.began = [=, this](const Touch&) { return note(name), claim; },
                .moved = phase(":moved"),
                .ended = phase(":ended"),
                .cancelled = phase(":cancelled"),
                .wheel = [=, this](const Wheel&) { return note(name + ":wheel"), claim == Claim::swallow; }};
    }

    Node& addListener(Node& parent, const std::string& name, Claim claim, int z = 0) {
        Node& node = parent.addAt(z);
        // The node keeps the subscription, so a listener whose node has left the stage is not
        // asked.
        node.keep(events().onTouch(node, tracing(name, claim)));
        return node;
    }
};

TEST_F(EventsTest, TheFrontMostListenerIsAskedFirstEvenWhenHidden) {
    Node& parent = addListener(scene, "parent", Claim::ignore);
    addListener(scene, "top", Claim::ignore).setVisible(false);
    // A z order counts among siblings: 99 puts the child in front of its parent but not of top,
    // and -1 puts behind even behind the parent itself.
    addListener(parent, "child", Claim::ignore, 99);
    addListener(parent, "behind", Claim::ignore, -1);
    const std::unique_ptr<Node> offStage = addListener(scene, "off", Claim::ignore).detach();
    input.tap({});
    EXPECT_EQ(trace, "top child parent behind");
}

TEST_F(EventsTest, SeveralMayClaimATouchUntilOneSwallowsIt) {
    addListener(scene, "back", Claim::share);
    Node& middle = addListener(scene, "middle", Claim::swallow);
    addListener(scene, "front", Claim::share);
    // Listeners for several fingers are asked after the others, even from a node at z 9, and so
    // get nothing of a touch that middle swallows.
    scene.keep(events().onMultiTouch(scene.addAt(9), tracing("map", Claim::share)));

    input.touchDown({});
    input.touchMove({5, 5});
    input.touchUp({5, 5});
    input.wheel({}, 1);
    EXPECT_EQ(takeTrace(), "front middle front:moved middle:moved front:ended middle:ended front:wheel middle:wheel");

    input.touchDown({});
    middle.removeFromParent();
    input.touchDown({}, 1);
    // Finger 0 was claimed by front and middle, and middle is gone. The other two claimed finger
    // 1, which is still down.
    input.touchUp({});
    EXPECT_EQ(takeTrace(), "front middle front back map front:ended");
}

TEST_F(EventsTest, ClippedListenersHearOnlyWhatStartsInView) {
    addListener(scene.add<RectClip>(Size{50, 50}), "inside", Claim::share);
    input.tap({60, 10});
    // The start decides: this touch begins inside the 50 points of the clip, so its end at 60 is
    // heard although it lies outside.
    input.touchDown({40, 10});
    input.touchUp({60, 10});
    EXPECT_EQ(trace, "inside inside:ended");
}

TEST_F(EventsTest, ListenersComeAndGoDuringANestedDispatch) {
    core::Subscription first, second, late;
    // The handler cancels itself before it posts again, otherwise the inner event, which carries
    // no number, would reach it too. The inner post still finds second; the outer one then skips
    // it as cancelled, and skips late as added during the dispatch.
    first = events().on("ping", [&](const Event& event) {
        note("first" + std::to_string(*event.as<int>()));
        first.cancel();
        events().post("ping");
        second.cancel();
        late = events().on("ping", noting("late"));
    });
    second = events().on("ping", noting("second"));
    events().post("ping", 7);
    EXPECT_EQ(takeTrace(), "first7 second");
    events().post("ping");
    EXPECT_EQ(takeTrace(), "late");
}

TEST_F(EventsTest, TheSwitchStopsAllButAppStateAndLeavesNoFingerDown) {
    addListener(scene, "button", Claim::swallow);
    scene.keep(events().on("ping", noting("ping")));
    scene.keep(events().onBack(noting("back")));
    scene.keep(events().onAppState([&](AppState state) { note(state == AppState::background ? "away" : "here"); }));
    input.touchDown({});
    // Switching off cancels the touch that is down, so the touchUp that follows finds nobody to
    // tell.
    events().setEnabled(false);

    input.touchUp({});
    input.tap({});
    input.back();
    events().post("ping");
    input.setAppState(AppState::background);
    // The same state twice in a row is reported once.
    input.setAppState(AppState::background);
    input.setAppState(AppState::foreground);
    EXPECT_EQ(takeTrace(), "button button:cancelled away here");

    events().setEnabled(true);
    input.back();
    input.touchDown({});
    input.setAppState(AppState::background);
    // The touch is cancelled before the app state is passed on, so no button stays pressed while
    // the app is away.
    EXPECT_EQ(takeTrace(), "back button button:cancelled away");
}

}  // namespace
}  // namespace engine
