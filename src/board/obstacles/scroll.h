#pragma once

#include <optional>

#include "core/obs_collection.h"

namespace board {

struct Board;

/// Moves the window of a tall board: once to the bottom and back at the start, and then down after the targets. In a
/// fish adventure it moves a page at a time.
class Scroll {
public:
    explicit Scroll(Board& board);

    /// The window's turn in the obstacle phase: starts a scroll if one is due.
    void checkMoveNext();
    /// Moves a running scroll on by one step.
    void checkPositionMatch();
    bool isRunning() const { return _destination.has_value(); }
    /// The y of the row centre at the bottom of the window.
    double getPosition() const { return _position; }
    /// Puts the window's bottom on `row` at once.
    void jumpTo(int row);

private:
    std::optional<int> locateTraverseBase() const;
    int getMaxMoveScreenResult() const;
    void start(int row);
    void arrive();
    void checkMoveScreenMatch();
    void resetLongScreenInfo();

    Board& _board;
    /// The target that the window follows.
    std::optional<core::Obs> _targetScreenType;
    /// The opening sweep has reached the bottom, or there is none.
    bool _isViewAll;
    double _position;
    std::optional<double> _destination;
    /// The seconds that this scroll has run.
    double _dt = 0;
};

}  // namespace board
