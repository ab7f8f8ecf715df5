/*
 * Drives buttons with simulated touches and checks the texts that labels and countdowns show.
 * Controls adds buttons that all raise the one counter `taps`, and game.run() lets time pass. A
 * NodeButton calls back some time after its release and a SimpleButton at once, so tests wait
 * before they count the former.
 */
#include "engine/scene/sprite.h"
#include "ui/controls/simple_button.h"
#include "ui/empty_stage.h"
#include "ui/kit.h"
#include "ui/widgets/topfactor_sprite.h"

namespace ui {
namespace {

using engine::Vec2;

constexpr Vec2 kFirst{100, 100};
constexpr Vec2 kSecond{300, 100};
constexpr Vec2 kNowhere{500, 800};
// Long enough for a NodeButton's callback, which has not come yet 0.15 s after the release.
constexpr double kReleased = 0.25;

class Controls : public EmptyStage {
protected:
    /// A 40 by 40 button that counts its taps.
    template <class Button>
    Button& add(Vec2 place, bool extended = false) {
        auto picture = std::make_unique<engine::Node>();
        picture->setContentSize({40, 40});
        auto& button = game.scene().add<Button>(std::move(picture), extended);
        button.setPosition(place);
        button.setTouchEndCallBack([this] { ++taps; });
        return button;
    }
    void tapAndWait(Vec2 place) {
        game.input().tap(place);
        game.run(kReleased);
    }

    int taps = 0;
};

TEST_F(Controls, OneButtonAtATimeAndItsCallbackComesAfterTheRelease) {
    add<NodeButton>(kFirst);
    add<SimpleButton>(kSecond);
    game.input().touchDown(kFirst, 1);
    // Ignored, because the first button is still held by another finger.
    game.input().tap(kSecond);
    game.input().touchUp(kFirst, 1);
    game.run(0.15);
    // The finger is up, but the first button's callback is still due, and until then neither
    // button takes a tap.
    game.input().tap(kSecond);
    game.input().tap(kFirst);
    EXPECT_EQ(taps, 0);
    game.run(1);
    EXPECT_EQ(taps, 1);
    game.input().tap(kSecond);
    // No time passes between tap and count: a SimpleButton calls back at once.
    EXPECT_EQ(taps, 2);
}

TEST_F(Controls, SlidingOffCancelsANodeButtonButNotASimpleOne) {
    add<NodeButton>(kFirst);
    add<SimpleButton>(kSecond);
    game.drag(kFirst, kNowhere);
    game.run(kReleased);
    EXPECT_EQ(taps, 0);
    game.drag(kSecond, kNowhere);
    EXPECT_EQ(taps, 1);

    // Sliding off does not settle it: a finger that returns before it lifts still makes a tap.
    game.input().touchDown(kFirst);
    game.input().touchMove(kNowhere);
    game.input().touchMove(kFirst);
    game.input().touchUp(kFirst);
    game.run(kReleased);
    EXPECT_EQ(taps, 2);
}

TEST_F(Controls, TheGateOpensHoweverAPressEnds) {
    auto& button = add<NodeButton>(kFirst);
    // Removing the button has to come last, since the other endings leave it ready for the next
    // press.
    const std::vector<Callback> endings{
        [this] { game.input().cancelTouches(); },
        [&] { button.disable(), game.input().touchUp(kFirst), button.enable(); },
        [&] { game.input().touchUp(kFirst), button.removeFromParent(); },
    };
    for (const Callback& end : endings) {
        game.input().touchDown(kFirst);
        EXPECT_FALSE(services().gates.staticCommonControlOpen);
        end();
        EXPECT_TRUE(services().gates.staticCommonControlOpen);
        game.run(kReleased);
    }
    // The last ending did release on the button, but its removal came before the callback was due.
    EXPECT_EQ(taps, 0);
}

TEST_F(Controls, OnlyTheTapGateAndDisablingSilenceAButton) {
    auto& button = add<NodeButton>(kFirst);
    add<SimpleButton>(kSecond);
    services().gates.touchEnabled = false;
    tapAndWait(kFirst);
    tapAndWait(kSecond);
    services().gates.touchEnabled = true;
    button.disable();
    // Disabling does not add up: the single enable() below undoes both calls.
    button.disable();
    tapAndWait(kFirst);
    EXPECT_EQ(taps, 0);
    EXPECT_NE(button.getSpriteNode()->shader(), nullptr);

    button.enable();
    // An invisible button still takes taps.
    button.setVisible(false);
    tapAndWait(kFirst);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button.getSpriteNode()->shader(), nullptr);
}

// The picture reaches 20 from its centre. An extended NodeButton still takes a point 26 to the
// right and up, but not one 22 to the left. An extended SimpleButton takes one 23 to the left and
// down, but not one 26 to the right.
TEST_F(Controls, ExtendedHitBoxes) {
    const auto& common = add<NodeButton>(kFirst, true);
    EXPECT_TRUE(common.isInButton(kFirst + Vec2{26, 26}));
    EXPECT_FALSE(common.isInButton(kFirst - Vec2{22, 0}));
    const auto& simple = add<SimpleButton>(kSecond, true);
    EXPECT_TRUE(simple.isInButton(kSecond - Vec2{23, 23}));
    EXPECT_FALSE(simple.isInButton(kSecond + Vec2{26, 0}));
}

TEST_F(Controls, AScaledButtonBreathesAboutItsScaleAfterARelease) {
    auto& button = add<NodeButton>(kFirst);
    button.setScale(0.8F);
    EXPECT_FALSE(button.isScaling());
    tapAndWait(kFirst);
    game.run(0.95);
    // 1.2 s after the tap the width is 0.8 * 1.02 = 0.816 and the height 0.8 / 1.02 = 0.784, so
    // the movement keeps the scale that was set and does not go back to 1.
    EXPECT_NEAR(button.scaleX(), 0.8 * 1.02, 0.002);
    EXPECT_NEAR(button.scaleY(), 0.8 / 1.02, 0.002);
}

TEST_F(Controls, WhatIsOnAButtonStaysInsideIt) {
    const ButtonLook look{
        .text = "A text that is far too long", .icon = res::VIDEO, .price = {{core::ToolType::coin, 99999}}};
    const NodeButton& button = addButton(game.scene(), {}, look, {});
    // The icon is the leftmost part and the price the rightmost, so these two edges show that the
    // whole row was made to fit.
    EXPECT_GT(game.findPicture(res::VIDEO)->worldBox().x, button.worldBox().x);
    EXPECT_LT(game.findLabel("99999")->worldBox().right(), button.worldBox().right());
}

TEST_F(Controls, NamesAreCutBetweenCharacters) {
    struct Case {
        std::string name;
        std::optional<float> width;
        std::string shown;
    };
    // Without a width the limit is 8 bytes. Each of the Japanese characters takes 3, so the eighth
    // byte falls within the third, which is kept whole; dots follow because 9 bytes exceed 8. With
    // a width the drawn size decides, and at least one character stays even where nothing fits.
    for (const auto& [name, width, shown] : std::vector<Case>{{"abcdefgh", {}, "abcdefgh"},
                                                              {"abcdefghi", {}, "abcdefgh..."},
                                                              {"あいう", {}, "あいう..."},
                                                              {"あいうえお", 50, "あい..."},
                                                              {"あいうえお", 200, "あいうえお"},
                                                              {"あいうえお", 5, "あ"}}) {
        MyLabel label(name, Font::system, 20);
        label.convertString(width);
        EXPECT_EQ(label.text(), shown);
    }
    // A text that breaks off inside a character comes back unchanged, without reading past its
    // end.
    EXPECT_EQ(getStringFormat("a\xe3\x81", 8), "a\xe3\x81");
}

TEST_F(Controls, NumbersAndTimes) {
    EXPECT_EQ(getConvertNumber(99999), "99999");
    // The last three digits are dropped, not rounded: 100999 does not become 101.
    EXPECT_EQ(getConvertNumber(100999), "100;");
    EXPECT_EQ(countdownText(-5), "00:00:00");
    EXPECT_EQ(countdownText(core::kDay - 1), "23:59:59");
    EXPECT_EQ(countdownText(2 * core::kDay + 3661), "2d 01:01:01");
    // The second argument is the time from which days are split off. One day is just below it here
    // and stays 24h, while the next line's time is above its bound and shows 2d.
    EXPECT_EQ(countdownText(core::kDay, core::kDay + 1, CountdownForm::units), "24h 00m 00s");
    EXPECT_EQ(countdownText(2 * core::kDay + 3661, core::kDay, CountdownForm::units), "2d 01h 01m 01s");
}

}  // namespace
}  // namespace ui
