/*
 * Draws a few eggs at random when the board is built and lets them out one by one as pieces are
 * cleared. Each offer tests only the last egg of the list, against the moves spent and the time
 * since the egg before. What is found counts even where no counter shows it.
 */
#include "board/modes/easter_data.h"

#include "board/board.h"

namespace board {
namespace {

constexpr int kFewestEggs = 3;
constexpr int kMostEggs = 6;
constexpr double kShortestGap = 0.2;

}  // namespace

EasterData::EasterData(Board& board)
    : _board(board), _isEnabled(board.facts.easter && board.mode == LevelMode::normal && !board.isGuide) {
    if (!_isEnabled) return;
    _hidden.resize(board.random.between(kFewestEggs, kMostEggs));
    for (Egg& egg : _hidden) egg = {board.random.unit(), kShortestGap + board.random.unit()};
    // Thresholds fall towards the back, so `pop_back` hands out the earliest egg first.
    std::ranges::sort(_hidden, std::greater{}, &Egg::threshold);
}

bool EasterData::hasCounter() const {
    return _isEnabled && !_board.ragingOxData.isRagingOxEnable();
}

bool EasterData::needEasterEggSHow() const {
    if (_hidden.empty() || _board.config.move <= 0) return false;
    // With 20 moves given and 15 left this is 0.25, enough for a threshold of 0.2 but not for 0.3.
    const double progress = 1 - static_cast<double>(_board.moves.getMoveCount()) / _board.config.move;
    const Egg& next = _hidden.back();
    return next.threshold < progress && (!_timeStamp || _board.seconds() - *_timeStamp > next.gap);
}

void EasterData::offerEgg(Cell cell) {
    if (!needEasterEggSHow()) return;
    _hidden.pop_back();
    _timeStamp = _board.seconds();
    ++_found;
    _board.show.level().eggFound();
    if (!hasCounter()) return;
    _board.show.hud().gaugeItemFlies(Obs::egg, centreOf(cell), 0);
    _board.timers.after(timing::kGaugeFlight, [this, eggs = _found] { _board.show.hud().eggArrived(eggs); });
}

}  // namespace board
