/*
 * Drags a snapping wheel and a clamped bar with simulated touches and checks where they come to
 * rest. The helpers add each list to the current scene, and the tests then move it through the
 * game's input and read its state back.
 */
#include "ui/empty_stage.h"
#include "ui/kit/placing.h"
#include "ui/lists/scroll_bar.h"
#include "ui/lists/scroll_layer.h"

namespace ui {
namespace {

using engine::Vec2;

constexpr Vec2 kMiddle{307, 512};

class Lists : public EmptyStage {
protected:
    ScrollLayer& addWheel(int rows) {
        std::vector<std::unique_ptr<engine::Node>> items(static_cast<std::size_t>(rows));
        for (auto& item : items) item = std::make_unique<engine::Node>();
        return game.scene().add<ScrollLayer>(std::move(items));
    }
    ScrollBar& addBar(int items) {
        auto& bar = game.scene().add<ScrollBar>(ScrollBar::Type::DU, engine::Size{400, 300}, engine::Size{400, 100});
        for (int i = 0; i < items; ++i) bar.addItem();
        return placeAt(bar, {});
    }
};

TEST_F(Lists, TheWheelSinglesOutItsMiddleRow) {
    ScrollLayer& wheel = addWheel(34);
    // Rows are counted downwards from 0, so -33 is the far end of 34 rows; there the container's
    // first child stands in the middle.
    wheel.locate(-33, true);
    const auto items = wheel.getContainer().children();
    EXPECT_FLOAT_EQ(items[0]->worldPosition().y, kMiddle.y);
    EXPECT_FLOAT_EQ(items[0]->scaleX(), 1);
    EXPECT_FLOAT_EQ(items[1]->worldPosition().y, kMiddle.y - 120);
    EXPECT_FLOAT_EQ(items[1]->scaleX(), 0.8F);
    EXPECT_EQ(items[1]->color(), engine::Color::grey(127));
}

TEST_F(Lists, TheWheelAlwaysComesToRestOnARow) {
    ScrollLayer& wheel = addWheel(6);
    // The wheel keeps its row from one pull to the next, so the repeated 480s push it against both
    // ends of its 600 of travel.
    for (const float pull : {-10.F, -70.F, -200.F, 130.F, -480.F, -480.F, -480.F, 45.F, 480.F, 480.F, 20.F}) {
        for (const double seconds : {0.1, 1.5}) {
            game.drag(kMiddle, kMiddle + Vec2{0, pull}, seconds);
            game.run(5);
            const int row = wheel.getCurrentGrid();
            EXPECT_THAT(row, testing::AllOf(testing::Ge(-5), testing::Le(0)));
            EXPECT_NEAR(wheel.getContainer().position().y, row * 120, 0.01) << pull << " in " << seconds;
        }
    }
}

TEST_F(Lists, TheWheelTellsATapFromADrag) {
    ScrollLayer& wheel = addWheel(3);
    // The vertical distance decides: 4 is a drag, while 3 is a tap even with 50 sideways.
    game.drag(kMiddle, kMiddle + Vec2{0, 4});
    EXPECT_TRUE(wheel.hasMoved());
    game.drag(kMiddle, kMiddle + Vec2{50, 3});
    EXPECT_FALSE(wheel.hasMoved());
}

TEST_F(Lists, ABarStopsJustPastItsEndAndSpringsBack) {
    ScrollBar& bar = addBar(5);
    game.input().touchDown(kMiddle);
    // Five rows of 100 in a view of 300 leave 200 to scroll, and the pull of 400 is held at 20
    // beyond that.
    game.input().touchMove(kMiddle + Vec2{0, 400});
    EXPECT_FLOAT_EQ(bar.offset(), 220);
    game.input().cancelTouches();
    game.run(0.25);
    EXPECT_FLOAT_EQ(bar.offset(), 200);

    bar.emptyBar();
    const engine::Node& only = bar.addItem();
    // One row is shorter than the view, so it has nowhere to scroll and returns to the top.
    game.drag(kMiddle, kMiddle + Vec2{0, 100});
    EXPECT_FLOAT_EQ(only.worldBox().top(), bar.worldBox().top());
}

}  // namespace
}  // namespace ui
