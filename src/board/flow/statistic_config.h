#pragma once

#include <span>

#include "board/level/level_config.h"
#include "board/level_result.h"

namespace board {

/// The score, the targets and the tally of a level.
class StatisticConfig {
public:
    explicit StatisticConfig(const LevelConfig& config);

    int getCurScore() const { return _curScore; }
    void incCurScore(int amount);
    /// The thresholds that the score has reached.
    int getStars() const;
    /// Lifts the score to the first threshold. False if it was there already.
    bool raiseToFirstStar();

    std::span<const TargetCounter> getTotalTarget() const { return _target; }
    /// Null if the level has no such target.
    TargetCounter* getTarget(Obs type);
    /// Nothing is left to collect. A catch is never complete.
    bool achiveTarget() const;

    void addTempNum(Obs type) { ++_tempNum[type]; }
    int getTempNum(Obs type) const;
    const Tally& getTally() const { return _tempNum; }

    bool isVictory() const { return _isVictory; }
    void setVictory(bool victory) { _isVictory = victory; }

private:
    std::array<int, 3> _starScore;
    int _curScore = 0;
    std::vector<TargetCounter> _target;
    Tally _tempNum;
    bool _isVictory = false;
};

}  // namespace board
