#pragma once

#include "board/grid/piece.h"
#include "board/level_result.h"
#include "core/tool_type.h"

namespace board {

/// Hears of what reaches beyond the level's own screen: popups, the profile and statistics.
class LevelListener {
public:
    virtual ~LevelListener() = default;

    /// While touch is off, nothing on the screen takes a touch. It is on when a level is made.
    virtual void touchChanged(bool /*enabled*/) {}
    /// The pre-level boosters are done and the first fall starts.
    virtual void playBegan() {}

    /// Take one from the booster's slot, and report it.
    virtual void toolUsed(core::ToolType) {}
    /// Take this pre-level booster from the profile. All but the reshuffle count as used now.
    virtual void initToolTaken(core::ToolType) {}
    /// A slot without uses was tapped: offer to buy some.
    virtual void toolBuyDue(core::ToolType) {}
    /// Open the out-of-moves offer. Answer with buyMoveFinish, restartDeer or forceEndGame of the GameModel.
    virtual void endBuyDue() {}
    /// Open the tip about the raging ox. Nothing waits for it.
    virtual void ragingOxGuideDue() {}

    /// Point at this deer, mark the tip as seen, and answer with GameModel::closeDeerTip.
    virtual void deerTipDue(const Piece&) {}
    /// The music pauses and the big deer runs off the screen; deerOverlayDue follows after timing::kDeerRunOff.
    virtual void deerRanOff() {}
    /// Open the overlay of the lost deer, and answer with GameModel::closeDeerOverlay.
    virtual void deerOverlayDue() {}

    /// Credit one egg to the Easter event.
    virtual void eggFound() {}
    /// Hide the board and open the end screen that fits. The credits and the report follow.
    virtual void levelEnded(const LevelResult&) {}
    /// Credit the animals of the player's team to the contest.
    virtual void teamPiecesWon(int /*count*/) {}
    /// Credit all that was collected to the cake.
    virtual void cakePiecesWon(const Tally&) {}
    /// Log the level as finished or failed, and send its summary.
    virtual void levelReported(const LevelResult&) {}
};

}  // namespace board
