#pragma once

#include <optional>

#include "board/grid/piece.h"
#include "board/level_result.h"
#include "core/tool_type.h"

namespace board {

/// How a new number of moves is shown.
enum class MoveChange {
    plain,
    shine,
    shineAndPlusFive,
    unlimited,  ///< From now on the label gives way to the sign for no limit.
};

/// The booster that waits for a tap on the board.
enum class Aim { none, arrowsetting, forceremove, ragingox };

/// Hears of what the display around the board shows. Points are board points.
class HudListener {
public:
    virtual ~HudListener() = default;

    virtual void movesChanged(int /*moves*/, MoveChange) {}
    /// The bonus rush starts or stops spending the moves.
    virtual void bonusTimeChanged(bool /*running*/) {}
    /// A "+5" flies to the move counter; movesChanged follows after timing::kBalloonFlight.
    virtual void balloonMovesFly(Point /*from*/) {}

    /// The points are counted already; their label shows after `delay`.
    virtual void scored(Cell, int /*amount*/, std::optional<Obs> /*colour*/, double /*delay*/) {}
    /// A won level's score was raised to the first star.
    virtual void scoreRaised(int /*score*/) {}

    /// An icon leaves for its target counter, where it arrives after timing::kTargetFlight and `delay`; a hamster
    /// takes timing::kHamsterTargetWait longer.
    virtual void targetFlies(Obs /*type*/, Point /*from*/, double /*delay*/) {}
    /// The label shows the counter's `shown`, or the tick for 0. `byFlight` asks for the pulse.
    virtual void targetChanged(const TargetCounter&, bool /*byFlight*/) {}

    /// An ox or an egg leaves for the gauge, where it arrives after timing::kGaugeFlight and `delay`.
    virtual void gaugeItemFlies(Obs /*type*/, Point /*from*/, double /*delay*/) {}
    virtual void eggArrived(int /*eggs*/) {}
    /// At 100 percent the ox is angry.
    virtual void oxArrived(double /*percent*/) {}
    /// The ox has spent its fire, and its meter is empty.
    virtual void oxCalmed() {}

    /// A drop leaves for the bottle: timing::kDropFlight. Follow GameModel::getBottleLevel after each step.
    virtual void dropFlies(Point /*from*/) {}
    virtual void bottleFilled() {}
    /// The full bottle starts to drain: timing::kBottleDrain.
    virtual void bottlePoured() {}

    /// The icon of a pre-level booster sets off, and arrives after timing::kInitTool. The reshuffle's arrival gives
    /// its slot one free use.
    virtual void initToolFlies(core::ToolType) {}
    virtual void initToolArrived(core::ToolType) {}
    virtual void aimChanged(Aim) {}
};

}  // namespace board
