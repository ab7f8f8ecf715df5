/*
 * Opens popups through the hub and checks their order, their closing and the dimmer beneath them
 * as game time passes. Many screens come from replaceable makers, so the fixture clears the makers
 * and installs a bare popup where a test needs one. Closing takes time: closeLayer starts it and
 * CloseFunc finishes it, so the tests run the game between the two and watch what happens there.
 */
#include "engine/events/events.h"
#include "ui/empty_stage.h"
#include "ui/hub/screen_makers.h"
#include "ui/popup/layer_grey.h"
#include "ui/popup/pop_layer.h"
#include "ui/tips/layer_send_info.h"
#include "ui/tips/layer_tip.h"

namespace ui {
namespace {

// Enough game time for a popup to finish closing; at 0.4 it is still under way.
constexpr double kClosed = 0.5;

/// Takes any opener's arguments.
class AnyPopup : public PopLayer {
public:
    // Accepting anything lets one class fill makers of different signatures.
    explicit AnyPopup(const auto&...) {}
    Callback beforeLowering;

protected:
    void CloseFunc() override {
        // The hook runs before the base class finishes the close, so a test can open a follow-up
        // or look at the scene at that moment.
        if (beforeLowering) beforeLowering();
        PopLayer::CloseFunc();
    }
};

class Popups : public EmptyStage {
protected:
    Popups() {
        hub().makers() = {};
        hub().makers().layerEnergy = make<AnyPopup>;
    }
    AnyPopup& open() {
        hub().addLayerEnergy();
        return newest();
    }
    // The cast throws if the scene's last child is some other node, so a wrong screen fails the
    // test at once.
    AnyPopup& newest() { return dynamic_cast<AnyPopup&>(*game.scene().children().back()); }
    static int dimmerZ() { return hub().getLayerGray() ? hub().getLayerGray()->zOrder() : 0; }
};

TEST_F(Popups, TheDimmerFollowsTheNewestPopup) {
    for (const int z : {102, 104, 106}) {
        EXPECT_EQ(open().zOrder(), z + 1);
        EXPECT_EQ(dimmerZ(), z);
    }
    for (const int z : {104, 102, 0}) {
        game.back();
        game.back();  // Swallowed by the popup that is closing.
        game.run(kClosed);
        EXPECT_EQ(dimmerZ(), z);
    }
    EXPECT_EQ(game.scene().childCount(), 0);
}

TEST_F(Popups, APopupClosesOnceAndOnlyFromTheStage) {
    EXPECT_FALSE(AnyPopup().closeLayer());

    int closes = 0;
    AnyPopup& popup = open();
    popup.beforeLowering = [&closes] { ++closes; };
    EXPECT_TRUE(popup.closeLayer());
    EXPECT_FALSE(popup.closeLayer());
    game.run(0.4);
    EXPECT_EQ(closes, 0);
    game.run(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(Popups, AFollowUpInheritsTheDimmer) {
    // The follow-up opens while the first popup is finishing its close, so it lands at 105, above
    // the first one's 103.
    open().beforeLowering = [this] { open(); };
    // The handle turns false once the dimmer is gone, so it shows that the same dimmer serves both
    // popups.
    const engine::Handle<LayerGrey> dimmer = hub().getLayerGray();
    game.back();
    game.run(kClosed);
    EXPECT_TRUE(dimmer);
    EXPECT_EQ(dimmerZ(), 102);
    EXPECT_EQ(newest().zOrder(), 105);

    open();
    EXPECT_GT(dimmerZ(), 105) << "the follow-up must not take touches through the popup that it opens";
    game.back();
    game.run(kClosed);
    game.back();
    game.run(kClosed);
    EXPECT_FALSE(dimmer);
}

TEST_F(Popups, ASceneChangeAtAnyMomentOfACloseLeavesNothingBehind) {
    for (int ticks = 22; ticks <= 27; ++ticks) {
        const engine::Scene* scene = &game.scene();
        // If the hook runs at all, it must run in the old scene; the pointer is compared and not
        // followed, as that scene may be gone.
        open().beforeLowering = [this, scene] { EXPECT_EQ(&game.scene(), scene); };
        newest().closeLayer();
        game.step(ticks);
        changeScene();
        game.run(kClosed);
        EXPECT_EQ(game.scene().childCount(), 0);
    }
}

TEST_F(Popups, APopupOpenedWhileTheSceneChangesTakesItsDimmerAlong) {
    // The change takes effect at the next step, so the popup still opens in the outgoing scene.
    game.director().replaceScene();
    open();
    game.step();
    EXPECT_EQ(game.scene().childCount(), 0);
}

TEST_F(Popups, AnOpenerWithoutAScreenLeavesNoDimmer) {
    hub().makers().layerBuy = [](core::ToolType) { return nullptr; };
    hub().addLayerBuy(core::ToolType::lock);
    hub().addLayerSetting();
    hub().addLayerGuide(1);
    hub().showTips("");
    EXPECT_EQ(game.scene().childCount(), 0);
}

TEST_F(Popups, OpenersPlaceTheirScreens) {
    ScreenMakers& makers = hub().makers();
    makers.layerStart = make<AnyPopup>;
    makers.layerChoose = make<AnyPopup>;
    makers.layerCommonBonus = make<AnyPopup>;
    const engine::Size screen = game.director().visibleSize();

    hub().addLayerStart(1);
    EXPECT_EQ(newest().position(), (screen.center() + engine::Vec2{0, 80}));
    hub().addLayerChoose();
    EXPECT_EQ(newest().position().x, -screen.width / 2);
    game.back();
    hub().addLayerCommonBonus({});
    EXPECT_EQ(newest().zOrder(), 202);

    game.run(kClosed);
    // The popup at 202 leaves the dimmer alone: what remains is the one under the first popup, at
    // 102.
    EXPECT_EQ(dimmerZ(), 102);
    EXPECT_FLOAT_EQ(hub().getLayerGray()->getColorLayerOpacity(), 0.7F);
}

TEST_F(Popups, TheToolGreyIsSingleLetsTouchesThroughAndYieldsToPopups) {
    auto& display = game.scene().add<frame::BaseLayer>();
    // The tool grey becomes a child of the layer with this tag, not of the scene.
    display.setTag(frame::LayerTag::layerBackground);
    int taps = 0;
    swallowTouches(display, [&taps] { ++taps; });

    hub().addToolGray();
    hub().addToolGray();
    EXPECT_EQ(display.childCount(), 1);
    EXPECT_EQ(hub().getToolGray()->opacity(), 153) << "of its own node";
    EXPECT_FLOAT_EQ(hub().getToolGray()->getColorLayerOpacity(), 0.5F);
    EXPECT_EQ(hub().getLayerGray(), nullptr);
    game.tap(display);
    EXPECT_EQ(taps, 1);

    hub().removeToolGray();
    open();
    hub().addToolGray();
    EXPECT_EQ(hub().getToolGray(), nullptr);
    game.tap(display);
    EXPECT_EQ(taps, 1);
}

TEST_F(Popups, ATipClosesByItselfOrWhenTouchedInside) {
    hub().showTips("Hello");
    game.run(1);
    game.tap({5, 5});
    // Touched outside, the tip still stands at 1.8 and is gone by 2.6.
    game.run(0.8);
    EXPECT_TRUE(game.find<LayerTip>()->isCloseEnable());
    game.run(0.8);
    EXPECT_EQ(game.scene().childCount(), 0);

    hub().showTips("Hello");
    game.run(0.6);
    game.tap(*game.findLabel("Hello"));
    EXPECT_FALSE(game.find<LayerTip>()->isCloseEnable());
}

TEST_F(Popups, AForcedTipWaitsForItsButton) {
    hub().showTips("Hello", 500, true);
    game.run(3);
    game.tap(*game.findLabel("Hello"));
    game.run(1);
    EXPECT_EQ(game.waitFor<LayerTip>().zOrder(), 500);
    game.tapPicture("STARTCLOSE");
    game.run(1);
    EXPECT_EQ(game.scene().childCount(), 0);
}

TEST_F(Popups, AToastLeavesTheDimmerAloneAndCallsBackOnce) {
    open();
    int closes = 0;
    hub().addLayerSendTip(
        "Hello", [&closes] { ++closes; }, 1);
    game.run(3.2);
    EXPECT_TRUE(game.find<LayerSendInfo>()->isCloseEnable());
    game.run(0.5);
    EXPECT_EQ(closes, 1);

    hub().addLayerSendTip(
        "Hello", [&closes] { ++closes; }, 10000);
    // With so long a delay it is the touch that closes the toast; the second tap meets it closing
    // and must not call back again.
    game.tap({5, 5});
    game.tap({5, 5});
    game.run(kClosed);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(dimmerZ(), 102);
}

}  // namespace
}  // namespace ui
