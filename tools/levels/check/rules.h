#pragma once

#include <fmt/core.h>

#include <set>
#include <string>
#include <vector>

#include "board/level/level_config.h"

namespace levels {

/// A record under examination, and what has been found wrong with it.
class Review {
public:
    explicit Review(const board::LevelConfig& config) : config(config) {}

    /// Notes a breach unless `holds`.
    template <class... Args>
    void require(bool holds, fmt::format_string<Args...> breach, Args&&... args) {
        if (!holds) breaches.push_back(fmt::format(breach, std::forward<Args>(args)...));
    }

    bool isHole(board::Cell cell) const;
    bool isOpen(board::Cell cell) const { return config.contains(cell) && !isHole(cell); }
    std::vector<board::Cell> openCells() const;
    /// The pieces and overlays of a kind.
    std::vector<board::Placement> placed(core::Obs type) const;
    std::set<board::Cell> cellsOf(core::Obs type) const;
    /// The kind placed in a cell; `none` where the piece is random.
    core::Obs pieceAt(board::Cell cell) const;
    /// What the target of a kind asks for; 0 without one.
    int targetOf(core::Obs type) const;
    bool spawns(core::Obs type) const;
    /// Whether hats or balloons are placed or spawned.
    bool hasHats() const;
    bool hasBalloons() const;

    const board::LevelConfig& config;
    std::vector<std::string> breaches;
};

/// "(3, 4)"
std::string nameOf(board::Cell cell);

/// Settings, placements and hats: what any record must get right.
void checkRecord(Review& review);
/// Portals, belts and the way of carrots.
void checkFlow(Review& review);
/// The targets of a main level, and that it shows nothing before its time.
void checkMainLevel(Review& review);
void checkFishPage(Review& review);
void checkChristmasLevel(Review& review);

}  // namespace levels
