/*
 * Checks small parts of the board view by themselves, with no level running: HUD pieces, animal
 * and rodent nodes, and the pools that animations, particles and skeletons go through. The fixture
 * gives a bare stage and a set of layers; a test puts nodes there, lets game time run where needed
 * and reads back texts, names or child counts. Where a node is expected to be destroyed on the
 * way, the test holds a Handle, which turns false once its node is gone.
 */
#include "boardview/hud/my_progress_bar.h"
#include "boardview/hud/score_queue.h"
#include "boardview/hud/tool_sprite.h"
#include "boardview/pieces/animal_node.h"
#include "boardview/pieces/rodent_nodes.h"
#include "boardview/registries/armature_names.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_library.h"
#include "engine/particles/particle_system.h"
#include "res/board.h"
#include "res/hud.h"
#include "ui/empty_stage.h"

namespace boardview {
namespace {

using testing::ElementsAre;

class Widgets : public ui::EmptyStage {
protected:
    Node& stage = game.scene().add();
    // Built from the stage, so it must stay declared after it: members are initialised in order of
    // declaration.
    BoardLayers layers{stage, game.scene().add()};
};

TEST_F(Widgets, TheRingLightsAStarOnlyAboveItsScoreAndIsFullAfterTheThird) {
    auto& ring = stage.add<MyProgressBar>(std::array{1000, 2000, 4000});
    // Up to the last threshold the expected percents lie on one line, 45 + 31.45 * score / 4000: a
    // score of 1000 gives 45 + 7.8625. A score equal to a threshold does not light its star yet,
    // and passing the third jumps the ring to 100.
    const struct {
        int score, stars;
        float percent;
    } steps[] = {{1000, 0, 52.8625F}, {1001, 1, 52.87F}, {4000, 2, 76.45F}, {4001, 3, 100}, {9000, 3, 100}};
    for (const auto& step : steps) {
        ring.updateScore(step.score);
        game.run(1);
        EXPECT_EQ(ring.getLitStars(), step.stars) << step.score;
        EXPECT_NEAR(ring.percent(), step.percent, 0.01) << step.score;
    }

    // With thresholds of zero a score of 500 is above all three, and still no star may light.
    auto& blank = stage.add<MyProgressBar>(std::array{0, 0, 0});
    blank.updateScore(500);
    EXPECT_EQ(blank.getLitStars(), 0);
}

TEST_F(Widgets, ScoresOfOneCellAndFrameFlyAsOne) {
    ScoreQueue queue;
    queue.showMatchScore({1, 1}, {}, 30, Obs::cat);
    // Same cell and frame as the score before, so they merge to 30 + 150 = 180, although one names
    // an animal and the other none. Cell {2, 1} stays apart as 15.
    queue.showMatchScore({1, 1}, {}, 150, std::nullopt);
    queue.showMatchScore({2, 1}, {}, 15, Obs::dog);
    EXPECT_TRUE(queue.checkAndShowScore(stage));
    // The first call has emptied the queue, so there is nothing left to show.
    EXPECT_FALSE(queue.checkAndShowScore(stage));
    EXPECT_THAT(harness::shownTexts(stage), testing::UnorderedElementsAre("180", "15"));
}

TEST_F(Widgets, ASlotWithoutACountSurvivesAllThatTouchesCounts) {
    auto& locked = stage.add<ToolSprite>();
    locked.setTool(core::ToolType::lock);
    locked.setArmerVisible(false);
    stage.add<ToolSprite>(false).setTool(core::ToolType::rearrange, true);
    hub().endBuyResumeCounting();
    EXPECT_THAT(harness::shownTexts(stage), testing::IsEmpty());
}

TEST_F(Widgets, ABalloonKeepsItsOneCountInASwamp) {
    auto& node = stage.add<AnimalNode>(
        board::Piece{
            .type = Obs::pig, .extraType = board::ExtraType::balloon, .labelCount = 12, .cell{}, .position{}, .clone{}},
        layers);
    node.setLabelCount(11);
    node.playStruggleAni();
    // The struggle must leave the label as it is: a second label or the old 12 would turn up in
    // this list.
    EXPECT_THAT(harness::shownTexts(node), ElementsAre("11"));
}

TEST_F(Widgets, AHamsterPlaysOutEveryHitBeforeItGoes) {
    const Handle<HamsterNode> hamster =
        stage.add<HamsterNode>(board::Piece{.type = Obs::hamster, .count = 3, .cell{}, .position{}, .clone{}}, layers);
    // The hits and the elimination are all requested before any time passes, so the node has to
    // queue them. The loop below notes a name only when it differs from the last, which leaves the
    // forms in the order shown.
    for (const int count : {2, 1, 0}) hamster->playHit(count);
    hamster->playEliminationAnimation();
    std::vector<std::string> forms;
    game.runUntil([&] {
        const auto* form = harness::find<Animation>(stage);
        if (form && (forms.empty() || forms.back() != form->name())) forms.push_back(form->name());
        return !hamster;
    });
    EXPECT_FALSE(hamster);
    EXPECT_THAT(forms, ElementsAre(res::anim::dishu_1, res::anim::dishu_2, res::anim::dishu_3));
}

TEST(Heading, HoldsForVerticalAndEmptyWays) {
    EXPECT_FLOAT_EQ(headingOf({0, 100}), -90);
    EXPECT_FLOAT_EQ(headingOf({0, -100}), 90);
    // 180 and -180 are the same heading, so either sign will do.
    EXPECT_FLOAT_EQ(std::abs(headingOf({-100, 0})), 180);
    EXPECT_FLOAT_EQ(headingOf({}), 0);
}

using Registries = Widgets;

TEST_F(Registries, EveryNamedAnimationExists) {
    for (const ArmatureName& row : armatureNames()) EXPECT_TRUE(engine::animations().find(row.name)) << row.name;
}

TEST_F(Registries, ThePoolsFillOneAnimationAtATimeAndRefillWhatIsTaken) {
    ArmatureManager pools;
    int calls = 0;
    while (!pools.preSaveArmature()) ++calls;
    // False means that there was still something to fill. The last call, which answers true, is
    // not counted.
    EXPECT_EQ(calls, 340);
    pools.getArmature(Obs::cat2);
    EXPECT_FALSE(pools.preSaveArmature());
    EXPECT_TRUE(pools.preSaveArmature());
}

TEST_F(Registries, ARecycledAnimationComesBackAsNewAndNoLongerCallsItsFormerOwner) {
    ArmatureManager pools;
    int heard = 0;
    Animation& first = pools.playOnce(Obs::cloudEli1, {5, 5}, 0, stage);
    first.setScaleX(-1);
    first.setRotation(90);
    first.setVisible(false);
    first.onFrameEvent([&heard](std::string_view) { ++heard; });
    game.run(1);
    // The animation has left the stage but lives on in its pool, which is why `first` may still be
    // compared below.
    EXPECT_EQ(stage.childCount(), 0U);

    Animation& second = stage.addChild(pools.getArmature(Obs::cloudEli1));
    EXPECT_EQ(&second, &first);
    EXPECT_TRUE(second.isPlaying() && second.isVisible() && second.scaleX() == 1 && second.rotation() == 0);
    game.run(1);
    // The one event came from the first run; a callback left attached would make this 2.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(stage.childCount(), 1U);
}

TEST_F(Registries, ParticlesAreUsedAgainOnlyWhenAskedFor) {
    ParticleManager particles;
    const auto* pooled = &particles.createParticle(res::particle::lizi, {}, 0, stage);
    particles.createParticle(res::particle::lizi, {}, 0, stage, false);
    game.run(2);
    // The system created with false stays on the stage, while the pooled one has gone back to be
    // handed out again.
    EXPECT_EQ(stage.childCount(), 1U);
    auto& again = particles.createParticle(res::particle::lizi, {}, 0, stage);
    game.step(2);
    EXPECT_EQ(&again, pooled);
    EXPECT_GT(again.particleCount(), 0U);
}

TEST_F(Registries, TheSkeletonQueueRemovesOneAFrameAndSkipsWhatHasGone) {
    SpineModel queue;
    Node& gone = stage.add();
    const Handle<Node> first = stage.add();
    const Handle<Node> second = stage.add();
    for (Node* node : {&gone, first.get(), second.get()}) queue.putSpine(*node);
    gone.removeFromParent();
    game.step();
    queue.updateFrame();
    // One update both skips the node that has gone and removes the next live one, so a dead entry
    // costs no frame.
    EXPECT_TRUE(!first && second);
    queue.updateFrame();
    queue.updateFrame();
    EXPECT_FALSE(second);
}

}  // namespace

}  // namespace boardview
