#pragma once

namespace board {

inline constexpr int kLastMainLevel = 510;
inline constexpr int kLevelsPerPage = 15;
inline constexpr int kPageCount = kLastMainLevel / kLevelsPerPage;

/// Fish-adventure pages come in groups of seven.
inline constexpr int kFirstFishLevel = 1001;
inline constexpr int kFishPagesPerGroup = 7;
inline constexpr int kFishGroups = 4;
inline constexpr int kLastFishLevel = kFirstFishLevel + kFishGroups * kFishPagesPerGroup - 1;
inline constexpr int kFirstChristmasLevel = 2001;
inline constexpr int kLastChristmasLevel = 2008;

constexpr bool isMainLevel(int level) {
    return level >= 1 && level <= kLastMainLevel;
}
/// The map page of a main level, counted from 1.
constexpr int pageOfLevel(int level) {
    return (level - 1) / kLevelsPerPage + 1;
}

/// The stars that a player needs in all to pass the gate at the end of `page`.
constexpr int levelUnlockConfig(int page) {
    constexpr int kStarsPerPage = 30;
    return (page - 1) * kStarsPerPage;
}

/// Whether the level wears the hard look.
bool isDifficultLevel(int level);

}  // namespace board
