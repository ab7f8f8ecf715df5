#pragma once

#include "board/listeners/hud_listener.h"
#include "boardview/hud/hud_widgets.h"
#include "boardview/hud/score_queue.h"

namespace board {
class GameModel;
}

namespace boardview {

class LogicLayer;

/// Keeps the level's display up with the board, and flies what is collected to its counters.
class HudPresenter final : public board::HudListener {
public:
    HudPresenter(const board::GameModel& model, LogicLayer& view, const HudWidgets& hud)
        : _model(model), _view(view), _hud(hud) {}

    /// After each step of the board.
    void updateFrame();

    void movesChanged(int moves, board::MoveChange change) override;
    void bonusTimeChanged(bool running) override;
    void balloonMovesFly(board::Point from) override;
    void scored(board::Cell cell, int amount, std::optional<Obs> colour, double delay) override;
    void scoreRaised(int score) override;
    void targetFlies(Obs type, board::Point from, double delay) override;
    void targetChanged(const board::TargetCounter& target, bool byFlight) override;
    void gaugeItemFlies(Obs type, board::Point from, double delay) override;
    void eggArrived(int eggs) override;
    void oxArrived(double percent) override;
    void oxCalmed() override;
    void dropFlies(board::Point from) override;
    void bottleFilled() override;
    void bottlePoured() override;
    void initToolFlies(core::ToolType type) override;
    void initToolArrived(core::ToolType type) override;
    void aimChanged(board::Aim aim) override;

private:
    Vec2 onScreen(board::Point point) const;
    /// A picture that is about to fly, from `scale`.
    Sprite& launch(std::string_view picture, Vec2 from, float scale);
    /// Successive flights hop to alternate sides.
    Vec2 nextHop(float rise);

    const board::GameModel& _model;
    LogicLayer& _view;
    const HudWidgets& _hud;
    ScoreQueue _scores;
    bool _hopsLeft = false;
    int _restingViewZ = 0;
    bool _isAiming = false;
};

/// Where the icon of a pre-level booster appears, from the middle of the screen.
Vec2 getInitToolOffset(core::ToolType type);

}  // namespace boardview
