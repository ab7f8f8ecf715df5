/*
 * Declares the listener through which a level's model reports what concerns the world outside the
 * board. BackGround builds it beside the other presenters and attaches it to the model from
 * onEnter to onExit.
 */
#pragma once

#include "board/listeners/level_listener.h"
#include "boardview/hud/hud_widgets.h"
#include "core/lifetime.h"

namespace board {
class GameModel;
}

namespace boardview {

class LogicLayer;

/// Carries what happens in a level out to the profile, to statistics and to the popups.
class LevelBridge final : public board::LevelListener {
public:
    LevelBridge(board::GameModel& model, LogicLayer& view, const HudWidgets& hud)
        : _model(model), _view(view), _hud(hud) {}

    void touchChanged(bool enabled) override;
    void playBegan() override;
    void toolUsed(core::ToolType type) override;
    void initToolTaken(core::ToolType type) override;
    void toolBuyDue(core::ToolType type) override;
    void endBuyDue() override;
    void ragingOxGuideDue() override;
    void deerTipDue(const board::Piece& deer) override;
    void deerRanOff() override;
    void deerOverlayDue() override;
    void eggFound() override;
    void levelEnded(const board::LevelResult& result) override;
    void teamPiecesWon(int count) override;
    void cakePiecesWon(const board::Tally& pieces) override;
    void levelReported(const board::LevelResult& result) override;

private:
    board::GameModel& _model;
    LogicLayer& _view;
    // Belongs to BackGround::Presenters, which declares the widgets before the bridge, so they are
    // destroyed after it.
    const HudWidgets& _hud;
    // Guards the callbacks given to popups, which capture this and run later than the event that
    // opened them.
    core::Lifetime _lifetime;
};

}  // namespace boardview
