#pragma once

#include <memory>
#include <optional>

#include "frame/ui/base_layer.h"
#include "ui/hub/event_posters.h"
#include "ui/hub/roles.h"

namespace board {
class GameModel;
}

namespace boardview {

class LogicLayer;

/// The display around a level's board. It also drives the board, and hands it the player's touches.
///
/// A level opens with its tutorial, if it has one, then the target banner, the pre-level boosters and the first fall.
class BackGround : public frame::BaseLayer, public ui::LevelDisplay {
public:
    BackGround(board::GameModel& model, LogicLayer& view);
    ~BackGround() override;

    board::GameModel& getGameModel() const { return _model; }
    /// The level may open: nothing covers it any more.
    void setArmatureLoaded() { _armatureLoaded = true; }
    /// Opens the pause popup, unless it is open or a booster is being aimed.
    void bumpPauseLayer();

    bool isChristmasLevel() const override;
    bool onKeyBackClicked() override;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    struct Presenters;

    void showGuideAndTargetLayer();
    void followCue();
    void openPause() const;

    board::GameModel& _model;
    LogicLayer& _view;
    std::unique_ptr<Presenters> _presenters;
    bool _armatureLoaded = false;
    bool _hasOpened = false;
    /// What to do in the next frame.
    std::optional<ui::LevelCue> _cue;
};

}  // namespace boardview
