#pragma once

#include <optional>

#include "board/grid/piece.h"

namespace board {

class Audience;
class Timers;

/// The counters of a round that the state machine waits on: the fill delay, the cascade and what is in flight.
class StateConfig {
public:
    StateConfig(Audience& show, Timers& timers) : _show(show), _timers(timers) {}

    /// Pauses gravity for `seconds`; it then runs until the board has settled.
    void setFillDelay(double seconds) { _fillDelay = seconds; }
    /// Gravity is running.
    bool isFillEnable() const { return _fillDelay && *_fillDelay < 0; }
    /// Gravity is neither running nor due.
    bool isFillIdle() const { return !_fillDelay; }
    /// Gravity is idle and no compliment is showing.
    bool isEnableFillDone() const { return isFillIdle() && _isVoiceOver; }
    /// Gravity is not waiting for its delay to end.
    bool isValidState() const { return isFillIdle() || isFillEnable(); }
    void dealFillDelay();

    /// Counts a run into the cascade, plays its combo sound and gives its score.
    int dealAndGetMatchScore(ArrowType made, int size);
    void dealNextAudio();
    /// The board has settled: praises a long cascade, and lets the counters and gravity rest.
    void endCascade();

    void incFlyObj() { ++_flyObj; }
    void decFlyObj() { --_flyObj; }
    bool isFlyFinished() const { return _flyObj == 0; }

private:
    void playMatchAudio();
    void checkNeedAndShowWords();

    Audience& _show;
    Timers& _timers;
    /// Counts down; below 0 gravity runs. None while it is idle.
    std::optional<double> _fillDelay;
    bool _isVoiceOver = true;
    /// The runs and the combo sounds since the board last settled.
    int _continueFallRound = 0;
    int _audioTime = 0;
    double _nextAudio = -1;
    int _flyObj = 0;
};

}  // namespace board
