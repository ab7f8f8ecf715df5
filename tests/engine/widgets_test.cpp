/*
 * Drives a table and a text box through the input that a player would give and checks what they
 * show, keep and report. TableTest builds a table whose cells note their index when clicked, so
 * the trace tells which cell a touch reached and whether it counted as a tap or a drag. The text
 * box tests go through typing, focus and a handler that removes the box.
 */
#include "engine/stage.h"
#include "engine/widgets/table_view.h"
#include "engine/widgets/text_box.h"

namespace engine {
namespace {

/// A table 100 points square in the screen's corner, whose cells of 40 are buttons that swallow.
struct TableTest : StageTest {
    TableView& addTable(Axis axis) {
        auto& table = scene.add<TableView>(Size{100, 100}, axis,
                                           TableSource{.count = [this] { return count; },
                                                       .cellLength = [](int) { return 40.F; },
                                                       .fillCell = [this](Node& cell, int i) { makeButton(cell, i); }});
        table.reload();
        return table;
    }

    void makeButton(Node& cell, int index) {
        const auto press = [&cell](const Touch& touch) {
            return cell.containsWorldPoint(touch.location) ? Claim::swallow : Claim::ignore;
        };
        const auto click = [this, index](const Touch&) { note(std::to_string(index)); };
        // The cell keeps the listener, and press refers to the cell, so the two have to go
        // together.
        cell.keep(events().onTouch(cell, {.began = press, .ended = click}));
    }

    void drag(Vec2 step, int ticks) {
        Vec2 location{50, 50};
        input.touchDown(location);
        // Each move is followed by a tick, so the table sees motion spread over time and can work
        // out a speed from it.
        for (; ticks > 0; --ticks) input.touchMove(location += step), tick();
        input.touchUp(location);
    }

    int count = 50;
};

TEST_F(TableTest, KeepsOnlyTheCellsInViewFromTheTop) {
    TableView& table = addTable(Axis::vertical);
    // Cells of 40 in a view of 100 show two and a half, so three are kept.
    EXPECT_EQ(table.content().childCount(), 3);
    input.tap({50, 90});
    table.setOffset(table.offsetOf(20));
    // The y axis points up, so y = 10 is 90 below the top: with cell 20 at the top, 90/40 falls in
    // cell 22.
    input.tap({50, 10});
    EXPECT_EQ(trace, "0 22");
    EXPECT_EQ(table.cell(19), nullptr);

    count = 1;
    table.reload();
    EXPECT_EQ(table.content().childCount(), 1);
    // A single cell still hangs from the top, its lower edge at 100 - 40 = 60.
    EXPECT_THAT(table.cell(0)->worldPosition(), IsNear(0, 60));
}

TEST_F(TableTest, AFlickGlidesOnAndPressesNoButton) {
    TableView& table = addTable(Axis::horizontal);
    drag({-10, 0}, 5);
    EXPECT_FLOAT_EQ(table.offset(), 50);
    director.advance(3);
    EXPECT_GT(table.offset(), 150);
    EXPECT_EQ(trace, "");
}

TEST_F(TableTest, ATouchThatMovesMoreThanFivePointsAlongIsADragAndNoTap) {
    addTable(Axis::vertical);
    // Five points along the table are not yet a drag, and the three across do not count. Two steps
    // of 2 stay a tap as well, while 6 in one step or in two is a drag.
    drag({3, 5}, 1);
    drag({0, 6}, 1);
    drag({0, -2}, 2);
    drag({0, -3}, 2);
    EXPECT_EQ(trace, "1 1");
}

TEST_F(TableTest, SpringsBackAtBothEnds) {
    count = 4;
    TableView& table = addTable(Axis::vertical);
    drag({0, -20}, 5);
    // The finger pulls 100 points past the start, but the table follows by less than half of that.
    EXPECT_THAT(table.offset(), testing::AllOf(testing::Lt(0), testing::Gt(-50)));
    director.advance(1);
    EXPECT_EQ(table.offset(), 0);

    drag({0, 20}, 2);
    director.advance(1);
    // Four cells are 160 long in a view of 100, so the last offset is 60.
    EXPECT_EQ(table.offset(), 60);
    input.wheel({50, 50}, 5);
    // The wheel stops at the end itself: the offset is 0 at once, with no time for a spring.
    EXPECT_EQ(table.offset(), 0);
}

using TextBoxTest = StageTest;

TEST_F(TextBoxTest, EditsWholeCharactersWhileItHasTheKeyboard) {
    auto& box = scene.add<TextBox>(Size{100, 40}, TextStyle{});
    box.setPosition(100, 100);
    box.setMaxLength(4);
    input.type({.text = "unheard"});
    input.tap({100, 100});
    input.type({.text = "a\nねこです"});
    // The newline is dropped and the rest is cut to four characters, not four bytes. What was
    // typed before the tap is absent, as the box did not have the keyboard yet.
    EXPECT_EQ(box.text(), "aねこで");
    input.type({Typing::Kind::backspace});
    EXPECT_EQ(box.text(), "aねこ");
    input.type({.text = "\U0001f973"});
    EXPECT_EQ(box.text(), "aねこ\U0001f973");
    EXPECT_THAT(problems(), testing::IsEmpty()) << "what a player types is no fault of the game";

    input.tap({10, 10});
    EXPECT_FALSE(input.wantsTyping());

    box.setFocus(true);
    box.setChangeHandler([&](TextBox::Change change) {
        // The box leaves the scene from inside its own handler, so it has to survive the rest of
        // that call and give up the keyboard.
        if (change == TextBox::Change::entered) box.removeFromParent();
    });
    input.type({Typing::Kind::enter});
    EXPECT_EQ(scene.childCount(), 0);
    EXPECT_FALSE(input.wantsTyping());
}

}  // namespace
}  // namespace engine
