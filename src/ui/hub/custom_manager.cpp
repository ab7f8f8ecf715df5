/*
 * Builds layers and scenes through the makers and puts them on stage. Popups go through open,
 * which raises the shared dimmer before place centres them in the running scene; toasts, covers
 * and the tutorial go to place directly. A scene change builds its new content first, so when a
 * maker gives nothing the current scene stays.
 */
#include "ui/hub/custom_manager.h"

#include "core/numbers.h"
#include "engine/runtime/director.h"
#include "ui/hub/roles.h"
#include "ui/hub/screen_makers.h"
#include "ui/popup/layer_grey.h"
#include "ui/tips/layer_send_info.h"
#include "ui/tips/layer_tip.h"

namespace ui {
namespace {

// Below the first dimmer, which starts at 102, so popups cover the tutorial.
constexpr int kGuideZOrder = 100;
constexpr int kCoverZOrder = 1000;
constexpr int kToastZOrder = 1000;
// Counts among the children of the level's display, not those of the scene.
constexpr int kBannerZOrder = 10000;
constexpr engine::Vec2 kGuideOffset{0, 32};
constexpr engine::Vec2 kToastOffset{20, 50};

engine::Node& addCentered(engine::Node& parent, std::unique_ptr<engine::Node> layer, int z, engine::Vec2 offset = {}) {
    // The position must refer to the anchor, or the offset would not be measured from centre to
    // centre. In a 720 by 1280 parent, an offset of {20, 50} puts the layer's middle at {380,
    // 690}.
    layer->setIgnoresAnchor(false);
    layer->setAnchor(engine::anchor::kCenter);
    layer->setPosition(parent.contentSize().center() + offset);
    return parent.addChild(std::move(layer), z);
}

}  // namespace

CustomManager::CustomManager(engine::Director& director, player::EventTracker& tracker)
    : DimmerStack(director),
      EventPosters(director.events()),
      _tracker(tracker),
      _makers(std::make_unique<ScreenMakers>()) {}

// Defined here because the header only declares ScreenMakers, and unique_ptr needs the whole type
// to delete it.
CustomManager::~CustomManager() = default;

engine::Node* CustomManager::findLayer(frame::LayerTag tag) const {
    const engine::Scene* scene = director().runningScene();
    return scene ? scene->childByTag(core::toInt(tag)) : nullptr;
}

std::unique_ptr<engine::Node> CustomManager::getIconEnergy() const {
    auto* display = getLayerByTag<MapDisplay>(frame::LayerTag::layerMainFrame);
    return display ? display->createEnergyIcon() : nullptr;
}

engine::Node* CustomManager::place(std::unique_ptr<engine::Node> layer, int z, engine::Vec2 offset) {
    engine::Scene* scene = director().runningScene();
    return layer && scene ? &addCentered(*scene, std::move(layer), z, offset) : nullptr;
}

engine::Node* CustomManager::open(std::unique_ptr<engine::Node> popup, float dimming, engine::Vec2 offset) {
    // Must come before the dimmer is raised: a dimmer without a popup would have nothing to lower
    // it, and addLayerGray needs a running scene. On an empty stack the dimmer gets 102 and the
    // popup 103.
    if (!popup || !director().runningScene()) return nullptr;
    const int dimmerZ = addLayerGray(dimming);
    return place(std::move(popup), dimmerZ + 1, offset);
}

void CustomManager::openFromSide(std::unique_ptr<engine::Node> screen, float dimming) {
    open(std::move(screen), dimming, {-director().visibleSize().width, 0});
}

void CustomManager::addLoadLayer(bool toGame) {
    auto cover = build(_makers->layerEntering, toGame);
    if (!toGame) {
        place(std::move(cover), kCoverZOrder);
    } else if (auto scene = build(_makers->gameScene, std::nullopt)) {
        // The cover joins the new scene before the switch, so the scene never runs without it.
        if (cover) addCentered(*scene, std::move(cover), kCoverZOrder);
        director().replaceScene(std::move(scene));
    }
}

void CustomManager::addNewGame(int level) {
    if (auto scene = build(_makers->gameScene, level)) director().replaceScene(std::move(scene));
}

void CustomManager::showMap() {
    if (auto scene = build(_makers->mapScene)) director().replaceScene(std::move(scene));
}

void CustomManager::backToCover() {
    if (auto cover = build(_makers->layerLoading)) addCentered(director().replaceScene(), std::move(cover), 0);
}

void CustomManager::showTips(std::string_view text, std::optional<int> zOrder, bool forceClose) {
    if (text.empty()) return;
    engine::Node* tip = open(std::make_unique<LayerTip>(text, forceClose));
    // Moves the tip alone; the dimmer keeps the place that open gave it. The dimmer's search for
    // the highest popup counts odd z-orders only.
    if (tip && zOrder) tip->setZOrder(*zOrder);
}

void CustomManager::showTipWithSprite(std::unique_ptr<engine::Node> picture) {
    open(std::make_unique<LayerTip>(std::move(picture)));
}

LayerSendInfo* CustomManager::addLayerSendTip(std::string_view text, Callback onClose, float delay) {
    auto toast = std::make_unique<LayerSendInfo>(text, std::move(onClose), delay);
    return static_cast<LayerSendInfo*>(place(std::move(toast), kToastZOrder, kToastOffset));
}

void CustomManager::addLayerGuide(int level) {
    auto guide = build(_makers->layerGuide, level);
    if (!guide)
        return cueLevel(LevelCue::showTargetLayer);  // The level must not wait for a tutorial that never leaves.
    auto holder = std::make_unique<engine::Layer>();
    // This dimmer is a child of the holder, not of the scene, so getLayerGray does not find it and
    // it leaves together with the tutorial.
    holder->add<LayerGrey>();
    addCentered(*holder, std::move(guide), 0, kGuideOffset);
    _guideHolder = place(std::move(holder), kGuideZOrder);
}

void CustomManager::closeGuide() {
    if (_guideHolder) _guideHolder->removeFromParent();
}

void CustomManager::addLayerTarget(std::vector<board::TargetCounter> targets) {
    engine::Node* display = getLayerBackground();
    if (!display) return;
    if (auto banner = build(_makers->layerTarget, std::move(targets))) {
        addCentered(*display, std::move(banner), kBannerZOrder);
    } else {
        cueLevel(LevelCue::showInit);  // The level must not wait for a banner that never leaves.
    }
}

}  // namespace ui
