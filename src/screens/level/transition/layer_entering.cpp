/*
 * Covers the screen with scenery, a tip and a loading line while the scene changes. For a new game
 * it asks in each frame whether the running level is loaded, and then removes itself. Otherwise it
 * waits 0.2 seconds and has the map shown, at a level that backToMainFrame works out.
 */
#include "screens/level/transition/layer_entering.h"

#include "board/game_model.h"
#include "board/level/level_manager.h"
#include "boardview/level/game_scene.h"
#include "boardview/services.h"
#include "engine/graphics/pictures.h"
#include "player/services.h"
#include "res/level.h"
#include "ui/kit.h"
#include "ui/popup/layer_grey.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr float kReturnSeconds = 0.2F;
constexpr float kDotSeconds = 0.4F;
constexpr std::size_t kMostDots = 4;
constexpr float kLoadingLineY = 144;
constexpr TextLook kLoadingLook = kOutlined.sized(40).outlined(engine::Color::hex(0x226b12));
/// Centres the story in the sky above the meadow.
constexpr engine::Vec2 kStoryPlace{0, 160};

}  // namespace

LayerEntering::LayerEntering(bool isLoadingNewGame) {
    setTag(frame::LayerTag::layerEntering);
    addScenery();
    addLoadingLine();
    swallowTouches(*this);
    if (isLoadingNewGame) {
        scheduleUpdate();
    } else {
        run(after(kReturnSeconds, backToMainFrame));
    }
}

void LayerEntering::addScenery() {
    addPicture(*this, {}, res::LOADINGBACK).setContentSize(contentSize());
    auto& meadow = addPicture(*this, {0, -height() / 2}, res::LOADING_MEADOW);
    meadow.setAnchor(engine::anchor::kBottom);
    // Widens the meadow for a broad screen but never shrinks it: a width of 1200 over a picture of
    // 1000 gives 1.2, a width of 800 gives 1.
    meadow.setScale(std::max(1.F, width() / meadow.width()));

    const auto* record = services().player.levels.findRecord(boardview::services().armatureManager.getLevel());
    // A level without a record counts as one without targets, for which chooseTip falls back to
    // the special pieces.
    const auto targets = record ? record->target : std::vector<board::Target>{};
    _story = &addGroup(*this, kStoryPlace);
    showPicLayer(chooseTip(targets, services().random));
}

void LayerEntering::showPicLayer(TipKind kind) {
    _story->removeAllChildren();
    addTipStory(*_story, kind);
}

void LayerEntering::addLoadingLine() {
    const float y = kLoadingLineY - height() / 2;
    const MyLabel& word = addText(*this, {-10, y}, text(res::text::loading), kLoadingLook);
    MyLabel& dots = addText(*this, {word.width() / 2 - 8, y}, ".", kLoadingLook.left());
    // Runs through one to four dots: the length modulo 4, plus one, turns 1 into 2 and 4 back into
    // 1. The label can be captured by reference because the action runs on that same label.
    const auto incDot = [&dots] { dots.setText(std::string(dots.text().size() % kMostDots + 1, '.')); };
    dots.run(forever(after(kDotSeconds, incDot)));
}

void LayerEntering::update(float seconds) {
    boardview::GameScene* level = boardview::runningLevel();
    // Waits both while no level scene is running and while the running one is still loading.
    if (!level || !level->isLoaded(seconds)) return;
    level->setArmatureLoaded();
    removeFromParent();
}

void LayerEntering::backToMainFrame() {
    MapChangeModel& navigation = services().mapChangeModel;
    const int curLevel = services().player.userData.progress.getCurLevel();
    const board::GameModel* played = boardview::runningModel();
    // The map opens at the level just played, or at the player's current level when no game is
    // running.
    int level = played ? played->getLevel() : curLevel;
    if (navigation.isDefaultMap() || !board::isMainLevel(level)) {
        navigation.setDefaultMap(false);
        navigation.setMoveToNextEnabled(false);
        // With the level equal to curLevel, the step to the next page below can't apply either.
        level = curLevel;
    }
    // Moving on from a page's last level, when the next page is open already, means starting on that page.
    if (navigation.isMoveToNextEnabled() && level % board::kLevelsPerPage == 0 && curLevel != level) {
        // The request is used up here, so it moves the map on only once.
        navigation.setMoveToNextEnabled(false);
        ++level;
    }
    navigation.setLocateLevel(level);
    services().customManager.showMap();
}

std::vector<engine::SpriteFrame> LayerEntering::decodeAhead() {
    std::vector<engine::SpriteFrame> frames;
    // The meadow, and the sheet of the story's cloud.
    for (const std::string_view picture : {res::LOADING_MEADOW, res::ICONCLOUD}) {
        // A frame that is null still takes its place in the result; it just has no texture to
        // decode.
        const engine::SpriteFrame& frame = frames.emplace_back(engine::pictures().frame(picture));
        if (frame) engine::pictures().decodeAside(*frame.texture);
    }
    return frames;
}

void LayerEntering::onEnter() {
    BaseLayer::onEnter();
    services().player.adsManager.showBanner();
}

void LayerEntering::onExit() {
    services().player.adsManager.hideBanner();
    BaseLayer::onExit();
}

}  // namespace screens
