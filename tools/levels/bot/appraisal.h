#pragma once

#include <array>

#include "board/game_model.h"

namespace levels {

/// What it is worth, towards the targets that are still open, to hit each cell of a board at rest. It looks only at
/// what is on screen. One plain animal that serves nothing is worth about 1.
class Appraisal {
public:
    explicit Appraisal(const board::GameModel& model);

    /// The worth of a hit on `cell` while it holds `piece`.
    double ofHit(board::Cell cell, const board::Piece& piece) const;
    /// The worth of a run beside `cell`.
    double ofRunBeside(board::Cell cell) const;
    /// The worth of dragging `piece` to `to`, apart from what that clears.
    double ofCarrying(const board::Piece& piece, board::Cell to) const;

private:
    bool wants(core::Obs type) const;
    double ofOverlays(board::Cell cell, const board::Piece& piece) const;
    double ofPiece(const board::Piece& piece) const;
    void markWhatIsNearGoals();
    void markWhatLiesUnderCarrots();
    std::size_t indexOf(board::Cell cell) const;

    const board::GameModel& _model;
    const board::Grid& _grid;
    /// What a cell is worth for where it lies, whatever it holds.
    std::array<double, board::kWindowRows * board::LevelConfig::kMaxWidth> _place{};
};

}  // namespace levels
