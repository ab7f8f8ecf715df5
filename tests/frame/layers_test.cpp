/*
 * These tests cover what lies between the engine's scene tree and the game's screens: fitting to
 * the device, placing nodes, the back key and the popup queue. Apart from the screen arithmetic,
 * they run on live services with a scene on stage. Back key tests add listeners that note their
 * letter when asked, so the resulting string shows both who was asked and in which order.
 */
#include "engine/events/input.h"
#include "frame/generic/scene_manager.h"
#include "frame/generic/ui_popup_manager.h"
#include "frame/layout/layout_util.h"
#include "frame/services_fixture.h"

namespace frame {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// The longer side of the device counts as its height, and one side of the 614 by 1024 area is kept
// while the other grows. For 640x1136 the width stays 614 and the height becomes 614 * 1136 / 640
// = 1089.85. For 768x1024 the height stays and the width grows to 768.
TEST(Screen, StretchesTheDesignAreaToTheDevice) {
    const std::pair<engine::PixelSize, Size> cases[] = {{{640, 1136}, {614, 1089.85F}},
                                                        {{1920, 1080}, {614, 1091.56F}},
                                                        {{768, 1024}, {768, 1024}},
                                                        {{480, 800}, {614.4F, 1024}}};
    for (const auto& [pixels, points] : cases) {
        EXPECT_NEAR(Screen(pixels, 160).getScaledDesignedWidth(), points.width, 0.01);
        EXPECT_NEAR(Screen(pixels, 160).getScaledDesignedHeight(), points.height, 0.01);
    }
    EXPECT_NEAR(Screen({640, 1136}, 160).getBackgroundScale(), 0.9594, 0.0001);

    const Screen dense({1228, 2048}, 200);
    EXPECT_FALSE(dense.isTouchMoved({.location = {4, 0}}));
    // Neither offset exceeds the 4 that was still no move above, so both axes have to count
    // together: here the distance is 5.
    EXPECT_TRUE(dense.isTouchMoved({.location = {3, 4}}));
}

struct Layers : ServicesFixture {
    struct Listener : BaseLayer {
        Listener(std::function<bool()> given) : answer(std::move(given)) {}
        bool onKeyBackClicked() override { return answer(); }
        std::function<bool()> answer;
    };

    static Node& addBox(Node& parent, Size size) {
        Node& box = parent.add();
        box.setContentSize(size);
        box.setAnchor(engine::anchor::kCenter);
        return box;
    }
    // The listener copies the letter, the answer and the effect, because it outlives this call. It
    // notes its letter before running the effect, so the record is right even if the effect
    // removes the listener.
    Listener& addListener(
        char name, bool handles, const std::function<void()>& effect = [] {}) {
        return scene().add<Listener>([=, this] {
            asked += name;
            effect();
            return handles;
        });
    }
    // Emptying the record with each press keeps one walk's letters out of the next.
    std::string pressBack() {
        frame->director.input().back();
        return std::exchange(asked, "");
    }

    std::string asked;
};

TEST_F(Layers, LayoutLinesUpScaledBoxes) {
    Node& panel = addBox(scene(), {400, 300});
    panel.setScale(3);
    // Positions are in the parent's own coordinates, so the panel's scale of 3 plays no part: 300
    // - 25 - 52 = 223.
    EXPECT_EQ(layoutParentTop(addBox(panel, {100, 50}), 0, -52).position(), (Vec2{200, 223}));

    Node& target = addBox(panel, {80, 40});
    target.setPosition(100, 100);
    Node& node = addBox(panel, {20, 20});
    // Half of each box and the gap add up: 100 + 40 + 15 + 10 = 165.
    EXPECT_EQ(layoutRight(node, target, 15).position(), (Vec2{165, 100}));
    // The node sits outside the left edge, at 100 - 40 - 10 = 50, with the top edges level at 120.
    EXPECT_EQ(layoutTopLeft(node, target).position(), (Vec2{50, 110}));
    node.setScale(2);
    node.setAnchor(engine::anchor::kBottomLeft);
    // Scale and anchor of the node count: it is now 40 by 40 and placed by its corner, so x is 100
    // - 20 and y is 80 - 40.
    EXPECT_EQ(layoutBottom(node, target).position(), (Vec2{80, 40}));

    EXPECT_EQ(layoutParentCenter(scene().add<BaseLayer>()).worldBox(), scene().worldBox());
    EXPECT_EQ(layoutParentCenter(scene().add<engine::Layer>()).worldBox(), scene().worldBox());
}

TEST_F(Layers, TheBackKeyGoesFromTheNewestLayerToTheFirstThatHandlesIt) {
    Listener& screen = addListener('s', true);
    Listener& popup = addListener('p', true);
    addListener('d', false);
    EXPECT_EQ(pressBack(), "dp");

    // Adding a layer again makes it the newest, so it is now asked first.
    scene().addChild(screen.detach());
    EXPECT_EQ(pressBack(), "s");
    screen.setKeyBackClickEnabled(false);
    screen.removeFromParent();
    popup.removeFromParent();
    tick();
    EXPECT_EQ(pressBack(), "d");
}

TEST_F(Layers, TheBackKeysWalkLogsTheLayersItAsksByTheirClassNames) {
    addListener('a', true);
    pressBack();
    EXPECT_THAT(log.lines(), testing::Contains("KeyDispatcher:handlerKeypadEvent exe Listener"));
}

// The first press asks c, which removes itself, destroys b and adds n. The walk must then skip the
// destroyed b, leave the newcomer n for the next press, and go on to a.
TEST_F(Layers, AHandlerMayChangeTheChainDuringTheWalk) {
    addListener('a', false);
    Listener& below = addListener('b', true);
    // The handle is declared first because the effect refers to it, and it is filled before a
    // press can run the effect.
    engine::Handle<Listener> top;
    top = addListener('c', false, [&] {
        top->removeFromParent();
        below.detach().reset();
        addListener('n', false);
    });
    EXPECT_EQ(pressBack(), "ca");
    EXPECT_EQ(pressBack(), "na");
}

TEST_F(Layers, GenericPopupsAreShownOneAfterAnother) {
    UIPopupManager popups;
    const core::Subscription updates = frame->scheduleManager.addFrameUpdateModule(popups);
    SceneManager::enterScene(std::make_unique<BaseScene>());
    tick();
    const BaseLayer& normal = *SceneManager::getCurSceneLayer(BaseScene::LayerType::Popup);
    const BaseLayer& system = *SceneManager::getCurSceneLayer(BaseScene::LayerType::System);

    int closed = 0;
    auto first = std::make_unique<BasePopupLayer>();
    first->addClosePopupHandler([&closed] { ++closed; });
    popups.showPopupLayer(std::move(first));
    popups.showPopupLayer(std::make_unique<BasePopupLayer>(), true, PopupType::System);
    frame->director.advance(1);
    EXPECT_EQ(std::tuple(normal.childCount(), system.childCount()), std::tuple(1U, 0U));

    pressBack();
    // The second press comes before the next popup is shown, so it must neither close the first
    // one again nor use up the waiting one.
    pressBack();
    frame->director.advance(1);
    EXPECT_EQ(std::tuple(normal.childCount(), system.childCount(), closed), std::tuple(0U, 1U, 1));

    SceneManager::cleanCurScene(popups);
    EXPECT_FALSE(popups.hasPopupLayer());
}

}  // namespace
}  // namespace frame
