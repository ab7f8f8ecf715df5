/*
 * Keeps a level's score, target counters and tally, and works out the stars and whether the
 * targets are met from them on demand.
 */
#include "board/flow/statistic_config.h"

#include <algorithm>

#include "core/numbers.h"

namespace board {

StatisticConfig::StatisticConfig(const LevelConfig& config) : _starScore(config.starScore) {
    for (const Target& target : config.target) {
        TargetCounter& counter = _target.emplace_back(TargetCounter{target.type});
        if (!counter.countsUp()) counter.totalCount = counter.number = counter.shown = target.count;
    }
}

// The sum is taken in 64 bits, so that it can't overflow before it is cut back to int.
void StatisticConfig::incCurScore(int amount) {
    // The event levels have no last move.
    _curScore = core::saturate<int>(std::int64_t{_curScore} + amount);
}

int StatisticConfig::getStars() const {
    // Finds the first threshold above the score; its index is the star count. With 100, 200 and
    // 300, a score of 200 gives 2. This needs ascending thresholds.
    const auto missed = std::ranges::find_if(_starScore, [this](int threshold) { return _curScore < threshold; });
    return static_cast<int>(missed - _starScore.begin());
}

bool StatisticConfig::raiseToFirstStar() {
    if (getStars() > 0) return false;
    _curScore = _starScore.front();
    return true;
}

TargetCounter* StatisticConfig::getTarget(Obs type) {
    const auto found = std::ranges::find(_target, type, &TargetCounter::type);
    return found == _target.end() ? nullptr : &*found;
}

bool StatisticConfig::achiveTarget() const {
    // One target that counts up makes this false for good; an empty list gives true.
    return std::ranges::all_of(_target, [](const TargetCounter& each) { return !each.countsUp() && each.number <= 0; });
}

int StatisticConfig::getTempNum(Obs type) const {
    const auto found = _tempNum.find(type);
    return found == _tempNum.end() ? 0 : found->second;
}

}  // namespace board
