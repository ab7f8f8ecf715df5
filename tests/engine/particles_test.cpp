/*
 * Runs particle systems for a known time and checks where their particles are, how many live and
 * when the system finishes. The fixture gives each system a small picture and puts it at (100,
 * 100), and centers reads the particles' places back from the drawn vertices. Finishing means that
 * emission is over and the last particle has died.
 */
#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"
#include "engine/particles/particle_system.h"
#include "engine/stage.h"

namespace engine {
namespace {

struct ParticlesTest : StageTest {
    ParticleSystem& addSystem(ParticleDefinition definition) {
        files.write("dot.png", Image::filled({4, 4}, kWhite));
        // A square of 2 points around the particle, so the middle of its quad is the particle's
        // own place.
        definition.pictures = {{pictures().frame("dot.png"), {-1, -1, 2, 2}}};
        auto& system = scene.add<ParticleSystem>(std::make_shared<const ParticleDefinition>(std::move(definition)));
        system.setPosition(100, 100);
        return system;
    }

    std::vector<Vec2> centers() {
        const auto vertices = director.draw().vertices();
        std::vector<Vec2> all;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            // A quad has four vertices, and its first and fourth are opposite corners.
            all.push_back((vertices[i].position + vertices[i + 3].position) / 2);
        }
        return all;
    }
};

TEST_F(ParticlesTest, ABurstFliesEvenlyOutwardsAndFinishesOnce) {
    auto& burst = addSystem({.count = 13, .life = {1.01F}, .angle = {0, 180}, .speed = {60}});
    burst.onFinished(noting("finished"));
    tick(30);
    Vec2 sum;
    for (const Vec2 center : centers()) {
        // 30 ticks are half a second, which at a speed of 60 makes 30 points.
        EXPECT_NEAR(distance(center, {100, 100}), 30, 0.01);
        sum += center;
    }
    // Directions drawn independently at random would typically leave the mean of 13 particles
    // about 30 / √13 = 8 points off the middle, so 3 demands an even spread.
    EXPECT_LT(distance(sum / 13, {100, 100}), 3);
    tick(30);
    // 60 ticks make 1.0 seconds, just less than the life of 1.01.
    EXPECT_EQ(takeTrace(), "");
    tick(30);
    EXPECT_EQ(takeTrace(), "finished");
}

TEST_F(ParticlesTest, EmissionKeepsItsRateUpToTheCountUntilItsDurationIsOver) {
    const Handle<ParticleSystem> stream = addSystem({.count = 15, .duration = kEndless, .rate = 10, .life = {2}});
    stream->removeWhenFinished();
    director.advance(0.95);
    // One particle at 0 and then one every tenth of a second, the tenth at 0.9.
    EXPECT_EQ(stream->particleCount(), 10);
    director.advance(1);
    // At 1.95 seconds the rate alone would have made 20, and none has died yet, so it is the count
    // that stops at 15.
    EXPECT_EQ(stream->particleCount(), 15);
    // 1.95 seconds have passed, so emission ends here. The last particle, born at 1.4, lives until
    // 3.4, which lies between the two checks that follow.
    stream->setDuration(1);
    director.advance(1);
    ASSERT_TRUE(stream) << "the particles outlive the emission";
    director.advance(1);
    EXPECT_FALSE(stream);
}

TEST_F(ParticlesTest, APooledSystemStartsAfreshFromItsDefinition) {
    auto& system = addSystem({.count = 1, .life = {0.5F}, .speed = {60}});
    std::unique_ptr<Node> pooled;
    // The handler takes the system off the stage and becomes its owner, so it survives its own
    // end.
    system.onFinished([&] { pooled = system.detach(); });
    system.setSpeed(0);
    system.setGravity({0, -1000});
    tick(6);
    // The speed grows before the place changes, so six ticks fall 1000 / 3600 * (1 + 2 + ... + 6)
    // = 5.83 points.
    EXPECT_THAT(centers(), testing::ElementsAre(IsNear(100, 94.17)));
    director.advance(1);
    ASSERT_TRUE(pooled);
    scene.addChild(std::move(pooled));
    system.restart();
    tick(6);
    // Restarting drops the speed and gravity set above: six ticks at the definition's 60 lead 6
    // points to the right.
    EXPECT_THAT(centers(), testing::ElementsAre(IsNear(106, 100)));
}

TEST_F(ParticlesTest, OnlyATrailStaysBehindItsEmitter) {
    for (const bool trails : {false, true}) addSystem({.count = 1, .life = {1}, .trails = trails});
    tick();
    for (Node* system : scene.children()) system->setPosition(150, 20);
    // Both particles have no speed. The first moves along with its system, while the trail's
    // particle keeps the place where it was born.
    EXPECT_THAT(centers(), testing::ElementsAre(IsNear(150, 20), IsNear(100, 100)));
}

TEST_F(ParticlesTest, AMissingEffectIsReportedAndFinishesAtOnce) {
    // The handler is set after the effect failed to load and still hears the end, because that is
    // reported in the next tick.
    scene.add<ParticleSystem>("nothing").onFinished(noting("finished"));
    tick();
    EXPECT_EQ(takeTrace(), "finished");
    EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("particles/nothing.json")));
}

}  // namespace
}  // namespace engine
