#pragma once

#include "board/grid/piece.h"

namespace board {

struct Board;

/// The level on which the raging ox is explained.
inline constexpr int kRagingOxGuideLevel = 331;

/// The raging ox: collected oxen fill its meter, and a full meter burns every piece of one colour.
class RagingOxData {
public:
    explicit RagingOxData(Board& board);

    bool isRagingOxEnable() const { return _oxenNeeded > 0; }
    /// The meter is full.
    bool checkRagingOx() const { return isRagingOxEnable() && _oxen == _oxenNeeded; }
    double getPercent() const;

    /// An ox was collected at `from`, and flies to the meter.
    void collect(Point from, double delay);
    void disableCollect() { _notCollectable = true; }
    /// Opens the tip about the ox, the first time that it is angry on its tutorial level.
    void checkRagingGuide();

    /// The player aims the fire at the colour in `cell`. False if no animal is there.
    bool fireAt(Cell cell);
    /// The meter is full and there is something to burn, so the level does not end yet.
    bool canFireByItself() const;
    /// Fires at the colour of a random animal.
    void fireByItself();

private:
    void incNumber();
    void showFire(Obs colour);

    Board& _board;
    int _oxenNeeded;
    int _oxen = 0;
    bool _notCollectable = false;
    bool _isGuide;
};

}  // namespace board
