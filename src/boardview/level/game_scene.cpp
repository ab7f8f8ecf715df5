/*
 * Builds one level over several frames and reveals it once its picture is ready. update waits for
 * the sheet, then runs initGame once, which gets the model and adds picture, board and display
 * unseen. After that isLoaded moves things on: sendPicture counts down, preloads the picture and
 * shows the scene, and the armatures load. With a layerEntering child present, update leaves that
 * polling to the cover; without one it polls by itself, and setArmatureLoaded ends the updates and
 * lets BackGround open the level.
 */
#include "boardview/level/game_scene.h"

#include "board/game_model.h"
#include "board/level/level_manager.h"
#include "boardview/level/back_ground.h"
#include "boardview/level/level_facts.h"
#include "boardview/services.h"
#include "boardview/view/logic_layer.h"
#include "core/numbers.h"
#include "engine/graphics/pictures.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "frame/layout/screen.h"
#include "player/services.h"
#include "res/hud.h"
#include "ui/kit/text.h"
#include "ui/services.h"

namespace boardview {
namespace {

enum SceneZorder : int { pictureZ = 0, boardZ = 10, displayZ = 20 };

constexpr std::string_view kChapterPictures[] = {res::BACKGROUND1, res::BACKGROUND2, res::BACKGROUND3,
                                                 res::BACKGROUND4, res::BACKGROUND5, res::BACKGROUND6,
                                                 res::BACKGROUND7, res::BACKGROUND8};

// Draws a new seed on each call. On failure the error's message goes to diagnostics and the result
// is null.
std::unique_ptr<board::GameModel> loadLevel(int level) {
    ui::Services& game = ui::services();
    const board::LevelFacts facts = gatherLevelFacts(game.player.userData, level, game.random.next());
    auto model = board::GameModel::createConfigWithLevel(game.player.levels, level, facts);
    if (model) return std::move(*model);
    game.director.diagnostics().reportProblem(model.error().message);
    return nullptr;
}

}  // namespace

GameScene::GameScene(int level) : _level(level) {
    scheduleUpdate();
}

// The level number is read through the pointer before the body moves the model into its member.
GameScene::GameScene(std::unique_ptr<board::GameModel> model) : GameScene(model->getLevelConfig().level) {
    _model = std::move(model);
}

GameScene::~GameScene() = default;

void GameScene::update(float seconds) {
    if (!services().objectManager.loadSheet()) return;
    if (!std::exchange(_initGame, true)) return initGame();
    if (childByTag(static_cast<int>(frame::LayerTag::layerEntering)) || !isLoaded(seconds)) return;
    setArmatureLoaded();
}

void GameScene::initGame() {
    if (!_model) _model = loadLevel(_level);
    // After a failed load _initGame stays set and _uiLayer stays null, so isLoaded keeps answering
    // false and loading is not tried again.
    if (!_model) return leaveUnbuilt();
    // Named as its end is: a fish play by the first page of its group, a copy-challenge step by its copy number.
    ui::services().player.eventTracker.logStartLevel(_model->getLevel());
    ui::services().player.pendingStart.settle(_level);
    Sprite& picture =
        addSprite(*this, getBackPicture(_level, _model->getLevelMode()), contentSize().center(), pictureZ);
    // The larger ratio wins, so that neither direction is left uncovered. For a 1000 by 1000
    // picture, a wanted width of 1200 and a height of 1500 give 1.2 and 1.5, and the scale becomes
    // 1.5.
    picture.setScale(std::max(std::max(width(), frame::Screen::DESIGN_BACKGROUND_HEIGHT) / picture.width(),
                              height() / picture.height()));
    _gameLayer = &addAt<LogicLayer>(boardZ, *_model, &picture);
    _uiLayer = &addAt<BackGround>(displayZ, *_model, *_gameLayer);
    // The board shows pieces of the picture too. All wait unseen for the picture, decoded on the side.
    if (picture.frame()) engine::pictures().decodeAside(*picture.frame().texture);
    _picture = &picture;
    _framesToPicture = engine::Pictures::kFramesToDecode;
    showLevel(false);
}

void GameScene::leaveUnbuilt() {
    ui::Services& game = ui::services();
    const bool gaveBack = game.player.pendingStart.giveBack(_level);
    const std::string line = ui::text(gaveBack ? res::text::level_unopened_refund : res::text::level_unopened);
    const auto showMap = [] { ui::services().customManager.showMap(); };
    // The map follows the toast through the callback, or comes at once if the toast could not be
    // added.
    if (!game.customManager.addLayerSendTip(line, showMap)) showMap();
}

void GameScene::showLevel(bool visible) {
    for (engine::Node* part : std::initializer_list<engine::Node*>{_picture.get(), _gameLayer.get(), _uiLayer.get()}) {
        if (part) part->setVisible(visible);
    }
}

bool GameScene::sendPicture() {
    // Zero means that the picture has been sent, so true is returned in one frame only. From a
    // count of 3, two calls just count down and the third asks for the preload.
    if (!_picture || _framesToPicture == 0) return false;
    if (--_framesToPicture > 0) return false;
    if (_picture->frame() && !engine::pictures().preload(*_picture->frame().texture)) {
        _framesToPicture = 1;  // still being decoded: asks again next frame
        return false;
    }
    showLevel(true);
    return true;
}

bool GameScene::isLoaded(float seconds) {
    // The armatures wait for the sheets and the picture, and give way to the picture in the frame that sends it.
    if (!_uiLayer || sendPicture()) return false;
    ArmatureManager& armatures = services().armatureManager;
    // The order matters: preSaveFor gets no time until the armature source is loaded. The last
    // test holds the level back while the picture is still on its way.
    return armatures.loadArmatureSource() && armatures.preSaveFor(seconds) && (!_picture || _framesToPicture == 0);
}

void GameScene::setArmatureLoaded() {
    if (_uiLayer) _uiLayer->setArmatureLoaded();
    unscheduleUpdate();
}

void GameScene::clearLayer() {
    if (_uiLayer) _uiLayer->removeFromParent();
    if (_gameLayer) _gameLayer->removeFromParent();
}

void GameScene::onExit() {
    services().objectManager.unloadSheets();
    services().armatureManager.printCount();
    services().particleManager.printCount();
}

GameScene* runningLevel() {
    // The cast gives null when another kind of scene is running, and runningModel passes that null
    // on.
    return dynamic_cast<GameScene*>(engine::director().runningScene());
}

board::GameModel* runningModel() {
    const GameScene* scene = runningLevel();
    return scene ? scene->getGameModel() : nullptr;
}

std::string_view getBackPicture(int level, board::LevelMode mode) {
    if (mode == board::LevelMode::fish) return res::BACKGROUND0;
    if (mode == board::LevelMode::christmas) return res::BACKGROUND9;
    // Pages count from 1 and the eight pictures repeat: page 8 takes index 7, and page 9 takes
    // index 0 again. floorMod keeps the index in range even for page 0, which gives 7.
    return kChapterPictures[core::floorMod(board::pageOfLevel(level) - 1, std::ssize(kChapterPictures))];
}

}  // namespace boardview
