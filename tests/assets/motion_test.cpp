/*
 * Builds small animation and particle sources and checks the quads that the engine draws for them,
 * written out as text. `show` puts one node into a fresh scene at (100, 100), and `drawn`
 * subtracts that same point, so the two have to change together. A source must be written and
 * built before its node is shown.
 */
#include "assets/workshop.h"
#include "engine/animation/animation.h"
#include "engine/graphics/draw_list.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"

namespace assets {
namespace {

/// Builds sources, and looks at what the engine draws of them.
struct MotionTest : testing::Test, Workshop {
    // The bar draws 4 wide and the trimmed right square 3, so the width in an expected text tells
    // which picture a part shows.
    MotionTest() { write("farm.pictures", "bar shapes.svg\nright shapes.svg#right trim"); }

    template <class T>
    T& show(std::string_view name) {
        T& node = director.replaceScene().add<T>(name);
        node.setPosition(100, 100);
        // Counts towards a node's age: a test that needs an exact time has to include this tick.
        director.tick();
        return node;
    }

    /// Each quad, back to front: its centre from the node, its width along its own x, and its opacity.
    std::string drawn() {
        const auto vertices = director.draw().vertices();
        // Adding zero turns a rounded -0 into 0, which would otherwise print as "-0" and fail the
        // comparison.
        const auto tidy = [](float value) { return std::round(value * 10) / 10 + 0.F; };
        std::string text;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            // Corners 0 and 3 are opposite, so their midpoint is the centre even of a turned quad.
            const engine::Vec2 center = (vertices[i].position + vertices[i + 3].position) / 2;
            text += fmt::format("({} {} w{} a{})", tidy(center.x - 100), tidy(center.y - 100),
                                tidy(distance(vertices[i].position, vertices[i + 1].position)), vertices[i].color.a);
        }
        return text;
    }

    engine::FolderSource files{paths.resources};
    engine::Director director{{files, {200, 200}}};
};

TEST_F(MotionTest, PartsFollowTheirKeysPivotsAndParents) {
    // The hand is declared before its parent, so parents must be found whatever the order, while
    // z=-1 draws the upper part first.
    write("farm.anim", R"(animation arm size=40x40
          part hand right parent=upper at=10,0
          part upper bar pivot=-2,0 z=-1
          movement turn 1
            upper rotate 0:0 100%:180 ease=linear
          movement fade 1
            upper opacity 0:1 0.5:0.4
            upper scale 0.5:1 1:2:step
          movement swap 1
            hand picture 0.2:bar
            hand picture 0.6:-
          movement wave 1 loop
            * move 0:0 0.2:0,6 0.4:0 stagger=0.9
          movement slow 2 from=turn
        animation glowing from=arm
          part hand bar additive)");
    build();
    struct Case {
        std::string animation, movement;
        float time;
        std::string expected;
    };
    // Halfway through turn, the bar has swung 90 degrees about (-2, 0): its centre, 2 from the
    // pivot, lands at (-2, -2), and the hand's, 12.5 away, at (-2, -12.5). In wave at 0.1, the
    // hand's own move is 3. The upper part, 0.9 later in the loop, stands at 0.2 with 6, and the
    // hand adds that to reach 9.
    const Case cases[] = {
        {"arm", "turn", 0, "(0 0 w4 a255)(10.5 0 w3 a255)"},
        {"arm", "turn", 0.5, "(-2 -2 w4 a255)(-2 -12.5 w3 a255)"},
        {"arm", "slow", 1, "(-2 -2 w4 a255)(-2 -12.5 w3 a255)"},
        {"arm", "fade", 0.9F, "(0 0 w4 a102)(10.5 0 w3 a102)"},
        {"arm", "fade", 1, "(2 0 w8 a102)(23 0 w6 a102)"},
        {"arm", "swap", 0.1F, "(0 0 w4 a255)(10.5 0 w3 a255)"},
        {"arm", "swap", 0.3F, "(0 0 w4 a255)(10 0 w4 a255)"},
        {"arm", "swap", 0.7F, "(0 0 w4 a255)"},
        {"arm", "wave", 0.1F, "(0 6 w4 a255)(10.5 9 w3 a255)"},
        {"glowing", "turn", 0, "(0 0 w4 a255)(0 0 w4 a0)"},
    };
    for (const Case& test : cases) {
        auto& animation = show<engine::Animation>(test.animation);
        animation.play(test.movement);
        animation.seek(test.time);
        EXPECT_EQ(drawn(), test.expected) << test.movement << " at " << test.time;
    }
}

TEST_F(MotionTest, AParticleFollowsItsOptionsOverItsLife) {
    write("farm.particles", R"(particles spark picture=bar count=1 life=2 size=10
                                 angle=90 speed=30 radius=5 scale=1,3 opacity=1,0.4,0)");
    build();
    show<engine::ParticleSystem>("spark");
    // Starts at 1 because `show` has already ticked once, which makes one second in all, half the
    // life. Distance is then 5 + 30 = 35, width 10 * 2 = 20 and opacity the middle 0.4, or 102 of
    // 255.
    for (int tick = 1; tick < engine::kTicksPerSecond; ++tick) director.tick();
    EXPECT_EQ(drawn(), "(0 35 w20 a102)");
}

}  // namespace
}  // namespace assets
