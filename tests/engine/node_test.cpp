/*
 * Follows nodes through their life on a stage: placing, drawing, entering, leaving, being
 * destroyed and moving between parents. Probe nodes write each of these steps in the stage's
 * trace, so most tests compare one line of text with the expected order. Removal has two stages,
 * the exit at once and the destruction at the end of the tick, and several tests look at what may
 * happen in between. The rest covers scene changes, exceptions, two directors and timers.
 */
#include "engine/actions/actions.h"
#include "engine/graphics/draw_list.h"
#include "engine/runtime/scheduler.h"
#include "engine/stage.h"

namespace engine {
namespace {

/// Writes what happens to it in the stage's trace.
template <class Base = Node>
class Probe : public Base {
public:
    Probe(Stage& stage, std::string name) : _stage(stage), _name(std::move(name)) {}
    ~Probe() override { _stage.note("~" + _name); }

    // The default does nothing but is not empty, since calling an empty std::function throws.
    std::function<void()> whenExiting = [] {};
    Tint drawnTint;

private:
    void onEnter() override { _stage.note("+" + _name); }
    void onExit() override {
        // Noted before the hook runs, so whatever the hook removes appears after this node.
        _stage.note("-" + _name);
        whenExiting();
    }
    void update(float) override { _stage.note(_name + "!"); }
    void draw(DrawList&, const DrawState& state) override {
        _stage.note(_name);
        drawnTint = state.tint;
    }

    Stage& _stage;
    std::string _name;
};

using NodeTest = StageTest;

TEST_F(NodeTest, TurnsClockwiseAndMirrorsAboutItsAnchor) {
    Node& node = scene.add();
    node.setContentSize({20, 10});
    node.setAnchor(anchor::kCenter);
    node.setPosition(100, 100);
    node.setRotation(450);
    EXPECT_EQ(node.rotation(), 450);
    // 450 degrees are a full turn and 90 clockwise. The point lies 10 to the right of the anchor
    // at (10, 5), and that turns into 10 below it.
    EXPECT_THAT(node.toWorld({20, 5}), IsNear(100, 90));
    EXPECT_THAT(node.boundingBox().origin(), IsNear(95, 90));

    node.setScaleX(-2);
    // Scaling comes before turning: 10 to the right becomes 20 to the left, which the clockwise
    // quarter turn makes 20 above.
    EXPECT_THAT(node.toWorld({20, 5}), IsNear(100, 120));
    EXPECT_THAT(node.toLocal({100, 120}), IsNear(20, 5));

    node.setScale(0);
    // A node scaled to nothing cannot be mapped back to local points, so it contains none, not
    // even the place of its own anchor.
    EXPECT_FALSE(node.containsWorldPoint({100, 100}));
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerAndScaledAboutTheirCentre) {
    auto& layer = scene.add<Layer>();
    layer.setPosition(10, 0);
    EXPECT_THAT(layer.toWorld({}), IsNear(10, 0));
    layer.setScale(0.5F);
    // The layer fills the screen of 200 by 300, so its centre is at (110, 150), and half the size
    // puts the corner at 110 - 50 and 150 - 75.
    EXPECT_THAT(layer.toWorld({}), IsNear(60, 75));
}

TEST_F(NodeTest, DrawsByZOrderWithTheLastOrderedOnTop) {
    auto& parent = scene.add<Probe<>>(*this, "parent");
    auto& first = parent.add<Probe<>>(*this, "first");
    parent.addAt<Probe<>>(1, *this, "front");
    parent.add<Probe<>>(*this, "second");
    parent.addAt<Probe<>>(-1, *this, "behind");
    takeTrace();

    director.draw();
    EXPECT_EQ(takeTrace(), "behind parent first second front");
    // The z order was 0 already, but setting it again counts as being ordered last and moves the
    // node in front of its equals.
    first.setZOrder(0);
    director.draw();
    EXPECT_EQ(takeTrace(), "behind parent second first front");
}

TEST_F(NodeTest, OpacityAndColourPassOnlyWhereSwitchedOn) {
    Node& parent = scene.add();
    auto& child = parent.add<Probe<>>(*this, "child");
    auto& grandchild = child.add<Probe<>>(*this, "grandchild");
    parent.setOpacity(51);
    parent.setColor(kBlack);
    director.draw();
    EXPECT_EQ(child.drawnTint.a, 1);

    parent.setCascadeOpacity(true);
    director.draw();
    // 51 / 255 = 0.2. The child takes it over because its parent passes opacity on; the child
    // itself does not, so the grandchild stays opaque.
    EXPECT_FLOAT_EQ(child.drawnTint.a, 0.2F);
    EXPECT_EQ(child.drawnTint.r, 1);
    EXPECT_EQ(grandchild.drawnTint.a, 1);

    parent.setCascadeColor(true);
    director.draw();
    EXPECT_EQ(child.drawnTint.r, 0);
}

TEST_F(NodeTest, RemovalExitsAtOnceAndDestroysWhenTheTickEnds) {
    auto& parent = scene.add<Probe<>>(*this, "parent");
    const Handle<Node> child = parent.add<Probe<>>(*this, "child");
    child->scheduleUpdate();
    child->keep(events().on("ping", noting("ping")));
    takeTrace();

    parent.removeFromParent();
    // Removing a node a second time has no effect.
    parent.removeFromParent();
    events().post("ping");
    EXPECT_EQ(takeTrace(), "-child -parent");
    // The handle is empty from the moment of removal, although the object lives until the tick
    // ends.
    EXPECT_FALSE(child);
    tick();
    // The parent comes first because a derived destructor runs its body before the base class lets
    // go of the children.
    EXPECT_EQ(takeTrace(), "~parent ~child");
}

TEST_F(NodeTest, ExitHooksMayRemoveTheirNodeItsSiblingsOrItsParent) {
    auto& parent = scene.add<Probe<>>(*this, "parent");
    auto& a = parent.add<Probe<>>(*this, "a");
    auto& b = parent.add<Probe<>>(*this, "b");
    parent.add<Probe<>>(*this, "c");
    // All three removals run while the parent is already on its way out, and yet each node must
    // leave exactly once.
    a.whenExiting = [&] { a.removeFromParent(), b.removeFromParent(), parent.removeFromParent(); };
    takeTrace();

    parent.removeFromParent();
    EXPECT_EQ(takeTrace(), "-a -b -c -parent");
    EXPECT_EQ(scene.childCount(), 0);
}

TEST_F(NodeTest, ADetachedNodeWaitsAndGoesOnUnderItsNextParent) {
    const Handle<Node> node = scene.add<Probe<>>(*this, "node");
    // Four ticks for 40 points make 10 a tick, so the position tells how many ticks the action has
    // run.
    node->run(act::moveBy(4 * kTickSeconds, {40, 0}));
    node->keepUntilExit(events().on("ping", noting("ping")));
    tick();
    std::unique_ptr<Node> held = node->detach();
    node->scheduleUpdate();
    node->run(act::call(noting("action")));
    tick(10);
    // Ten ticks off stage move nothing: the action is paused at its first step, not dropped.
    EXPECT_THAT(node->position(), IsNear(10, 0));

    scene.add().addChild(std::move(held));
    node->reparent(scene);
    events().post("ping");
    tick();
    EXPECT_THAT(node->position(), IsNear(20, 0));
    // Moving to the scene is an exit and an entry. The ping is absent because keepUntilExit ended
    // that subscription at the first exit, while both actions and the update go on.
    EXPECT_EQ(takeTrace(), "+node -node +node -node +node action node!");
}

TEST_F(NodeTest, AChildCanBeRescuedFromARemovedParent) {
    Node& parent = scene.add();
    Node& child = parent.add();
    parent.removeFromParent();
    // The parent still exists until the tick ends, so its child can be taken out before it is
    // destroyed along with it.
    child.reparent(scene);
    tick();
    EXPECT_TRUE(Handle<Node>(child));
    EXPECT_TRUE(child.isOnStage());
}

TEST_F(NodeTest, TheOldSceneExitsBeforeTheNewOneEntersAndUpdates) {
    director.replaceScene<Probe<Scene>>(*this, "old").scheduleUpdate();
    tick();
    takeTrace();

    director.replaceScene<Probe<Scene>>(*this, "overtaken");
    director.replaceScene<Probe<Scene>>(*this, "new").scheduleUpdate();
    EXPECT_EQ(takeTrace(), "");
    tick();
    // The scene that was replaced before the tick never entered, so it is destroyed without a + or
    // a -.
    EXPECT_EQ(takeTrace(), "-old +new new! ~overtaken ~old");
}

TEST_F(NodeTest, TheGameGoesOnAfterAnException) {
    const auto fail = [] { throw std::runtime_error("oops"); };
    director.diagnostics().setErrorHandler([this](const std::string& message) { note(message); });
    scene.add<Probe<>>(*this, "node").whenExiting = fail;
    scene.run(act::forever(act::call(fail)));
    scene.run(act::call(noting("action")));
    scene.keep(scheduler().nextTick(fail));
    scene.keep(events().on("ping", fail));
    scene.keep(events().on("ping", noting("ping")));
    takeTrace();

    scene.removeAllChildren();
    events().post("ping");
    tick(2);
    // Four places throw and each is reported once: the exit hook, the listener, the action and the
    // timer. What stands next to them still runs, and the endless action is not tried again in the
    // second tick.
    EXPECT_EQ(takeTrace(), "-node oops oops ping oops action oops ~node");
}

TEST_F(NodeTest, TwoDirectorsTakeTurns) {
    {
        Stage other;
        // The name is qualified because the fixture's member director hides the function. The
        // ticking director must be the current one, even though the other stage was made after it.
        scene.run(act::call([&] { EXPECT_EQ(&engine::director(), &director); }));
        other.scene.run(act::call(other.noting("other")));
        tick();
        EXPECT_EQ(other.trace, "");
    }
    EXPECT_EQ(&engine::director(), &director);
}

TEST_F(NodeTest, TimersRunOnGameTimeUntilTheirSubscriptionEnds) {
    core::Subscription inner;
    // Due at 0.1 and 0.2 seconds; the one-time timer at 0.25, which is tick 15, cancels it before
    // the third call.
    core::Subscription repeating = scheduler().every(0.1F, noting("every"));
    const auto once =
        scheduler().after(0.25F, [&] { repeating.cancel(), inner = scheduler().nextTick(noting("next")); });
    tick(15);
    EXPECT_EQ(takeTrace(), "every every");
    director.advance(1);
    EXPECT_EQ(takeTrace(), "next");
}

}  // namespace
}  // namespace engine
