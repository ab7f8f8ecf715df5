#pragma once

#include <optional>
#include <span>

#include "board/grid/piece.h"
#include "core/audio_type.h"

namespace board {

enum class ReArrangeKind { ShowNoMove, ShowRequeue };

/// Where a bonus flight starts.
enum class BonusSource {
    moveCounter,
    pool,
    initTool,  ///< The icon of the pre-level booster. This flight is not seen.
};

/// Hears of passing shows over the board. None of them reports back: the board keeps time by timing.h.
class EffectListener {
public:
    virtual ~EffectListener() = default;

    /// The sounds of the rules: move, the combos, boom_4xiao, boom_cross, boom_niao, birdline, doublecross,
    /// doublebirds, chanzi, hatEli and bonus. Those that belong to a drawing or an effect are the view's to play.
    virtual void playSound(core::AudioType) {}

    /// `line` is horizontal or vertical. The blast reaches one more cell each tick.
    virtual void lineBlast(Cell, ArrowType /*line*/) {}
    /// The factor is 2 for a cross, and 0 to 4 for the rings of two crosses.
    virtual void circleBlast(Cell, int /*factor*/) {}
    virtual void lineAndLineBlast(Cell) {}
    /// One half of a cross with a line: the rows, then `turned` the columns. See timing::kCrossAndLineStrike.
    virtual void crossAndLineBlast(Cell, Obs /*colour*/, bool /*turned*/) {}
    /// That effect covers these pieces, or gives back those that it has not cleared.
    virtual void piecesCovered(std::span<const PieceId>, bool /*covered*/) {}
    /// Two colour bombs meet between their cells. See timing::kDoubleBombMeet and what follows it.
    virtual void doubleBombBlast(const Piece& /*first*/, const Piece& /*second*/) {}

    virtual void colourBombStarted(PieceId /*bomb*/) {}
    /// Lightning grows from the bomb to the piece in timing::kLinkGrown.
    virtual void colourBombLinked(PieceId /*bomb*/, PieceId /*piece*/) {}
    /// The glow and all links of this bomb go.
    virtual void colourBombFinished(PieceId /*bomb*/) {}

    /// Mud jumps from the grass onto the piece, which is replaced after timing::kMud if it is still there.
    virtual void mudThrown(const Piece& /*grass*/, const Piece& /*victim*/) {}
    /// Lands after timing::kCatThrow.
    virtual void catThrown(Cell /*from*/, Cell /*to*/) {}
    /// See timing::kShovelHit and timing::kShovel.
    virtual void shovelDigs(Cell) {}
    /// A flame leaves the ox after `delay` and arrives timing::kFlameFlight later.
    virtual void flameThrown(Cell /*to*/, double /*delay*/) {}
    /// Arrives after timing::kBonusFlight. Without `to` it goes to the move counter.
    virtual void bonusFlight(BonusSource, std::optional<Point> /*to*/) {}

    /// A cascade of `runs` runs, five or more, has ended.
    virtual void complimentShown(int /*runs*/) {}
    virtual void reArrangeWordsShown(ReArrangeKind) {}
    /// The banner of the bonus rush: timing::kRushBanner.
    virtual void rushBannerShown() {}
    /// The word of a new Christmas round: timing::kDeerWord.
    virtual void deerWordShown() {}
    /// Water gushes from the pool at GameModel::getCommonPoolPos, or stops.
    virtual void bonusWaterRuns(bool /*running*/) {}
    /// The poured bottle floods the screen: timing::kWaterSpecials and timing::kWaterPower.
    virtual void waterPowerStarted() {}
};

}  // namespace board
