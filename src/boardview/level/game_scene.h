#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace board {
class GameModel;
enum class LevelMode;
}  // namespace board

namespace boardview {

class BackGround;
class LogicLayer;

/// The scene of one level: its picture, its board and the display around it. It owns the level's model.
class GameScene : public engine::Scene {
public:
    /// Loads the level in its first frames, for the profile as it is then. If that fails, it reports why, gives back
    /// what the level's start took, tells the player in a toast and goes back to the map.
    explicit GameScene(int level);
    /// Shows a board that is built already.
    explicit GameScene(std::unique_ptr<board::GameModel> model);
    ~GameScene() override;

    /// For the cover to ask every frame: prepares a little more, and answers whether the level is ready.
    bool isLoaded(float seconds);
    /// For the cover to call as it leaves. A scene without a cover opens its level by itself.
    void setArmatureLoaded();
    /// Takes the board and its display away, so that an event's screen can take over the scene. The model stays.
    void clearLayer();

    /// Null until the level is loaded.
    board::GameModel* getGameModel() const { return _model.get(); }
    /// Both are null before the level is loaded and after clearLayer.
    BackGround* getBackground() const { return _uiLayer.get(); }
    LogicLayer* getLogicLayer() const { return _gameLayer.get(); }

protected:
    void onExit() override;
    void update(float seconds) override;

private:
    void initGame();
    /// Gives back what the start took, and tells the player so before the map returns.
    void leaveUnbuilt();
    /// For a call in each frame: whether the chapter's picture went to the card in this one, and the level is shown.
    bool sendPicture();
    void showLevel(bool visible);

    int _level;
    std::unique_ptr<board::GameModel> _model;
    bool _initGame = false;
    int _framesToPicture = 0;
    engine::Handle<engine::Sprite> _picture;
    engine::Handle<BackGround> _uiLayer;
    engine::Handle<LogicLayer> _gameLayer;
};

/// The running scene if it is a level's, and otherwise null.
GameScene* runningLevel();
/// The model of that level, if it is loaded.
board::GameModel* runningModel();

/// The picture behind a level: that of its event, or else of its map page.
std::string_view getBackPicture(int level, board::LevelMode mode);

}  // namespace boardview
