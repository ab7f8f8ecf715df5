/*
 * Extends the effects on the board with those drawn on the level's display, each started by a call
 * of the effect listener. Neither the model nor the widgets are owned, so both must outlive the
 * object.
 */
#pragma once

#include "boardview/effects/blast_effects.h"
#include "boardview/hud/hud_widgets.h"

namespace board {
class GameModel;
}

namespace boardview {

class LogicLayer;

/// Adds the effects that need the level's display: words, banners, and flights between it and the board.
class LevelEffects final : public BlastEffects {
public:
    LevelEffects(const board::GameModel& model, LogicLayer& view, const HudWidgets& hud);

    void flameThrown(board::Cell to, double delay) override;
    void bonusFlight(board::BonusSource source, std::optional<board::Point> to) override;
    void complimentShown(int runs) override;
    void reArrangeWordsShown(board::ReArrangeKind kind) override;
    void rushBannerShown() override;
    void deerWordShown() override;
    void bonusWaterRuns(bool running) override;
    void waterPowerStarted() override;

private:
    Vec2 poolPlace() const;
    void showWord(std::string_view picture, const Action& action, Vec2 offset = {});

    const board::GameModel& _model;
    const HudWidgets& _hud;
    // Empty until bonusWaterRuns starts a stream, and emptied again when it stops one.
    Handle<engine::ParticleSystem> _bonusWater;
    // Flipped before use, so the first flame passes false and the second true.
    bool _flameArches = true;
};

}  // namespace boardview
