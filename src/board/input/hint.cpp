/*
 * Counts down while the player waits, then shows one possible move. An empty _checkTishi means
 * that no countdown runs. Showing a hint stops the countdown, so the next hint needs another
 * resetPlayTishi.
 */
#include "board/input/hint.h"

#include <utility>

#include "board/board.h"
#include "board/matching/move_search.h"
#include "board/obstacles/swamps.h"

namespace board {

void Hint::update() {
    if (!_checkTishi) return;
    *_checkTishi -= timing::kTick;
    if (*_checkTishi >= 0) return;
    // Set before the attempt: if the board is falling or has no move, the countdown goes on with
    // the retry time, while a hint that appears cancels it.
    _checkTishi = timing::kHintRetry;
    playTishiAnimation();
}

void Hint::resetPlayTishi() {
    _checkTishi = timing::kFirstHint;
}

void Hint::stopRemind() {
    if (std::exchange(_isShown, false)) _board.show.pieces().hintStopped();
    disablePlayTishi();
}

void Hint::playTishiAnimation() {
    if (_board.gravity.checkFall()) return;
    setSwampUnmovable(_board.grid);
    const std::optional<PossibleMove> move = deathCheck(_board.grid);
    if (!move) return;

    const auto idAt = [this](Cell cell) { return _board.grid.getObjInfo(cell).id; };
    std::vector<PieceId> pieces{idAt(move->first), idAt(move->second)};
    if (move->third) pieces.push_back(idAt(*move->third));
    _isShown = true;
    disablePlayTishi();
    _board.show.pieces().hintShown(pieces);
}

}  // namespace board
