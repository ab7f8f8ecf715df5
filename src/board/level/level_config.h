#pragma once

#include <array>
#include <vector>

#include "board/cell.h"
#include "core/obs_collection.h"

namespace board {

using core::Obs;

/// A goal: collect or clear `count` of a kind.
struct Target {
    Obs type = Obs::none;
    int count = 0;

    friend bool operator==(const Target&, const Target&) = default;
};

/// How often a kind is drawn for random cells and refills.
struct FallShare {
    Obs type = Obs::none;
    int percent = 0;

    friend bool operator==(const FallShare&, const FallShare&) = default;
};

/// A piece or an overlay at the start. The count is an animal's special kind (0 for plain), a fence's FenceSide, a
/// belt's next cell as y * width + x, a balloon's number, and otherwise layers or hits.
struct Placement {
    Obs type = Obs::none;
    int count = 0;
    Cell cell;

    friend bool operator==(const Placement&, const Placement&) = default;
};

enum class FenceSide { bottom = 1, right = 2, top = 3, left = 4 };

/// Pieces leave `entry` downwards and come out in `exit`.
struct Portal {
    Cell entry;
    Cell exit;

    friend bool operator==(const Portal&, const Portal&) = default;
};

/// One thing that a cleared hat may turn into. The count is the piece's own: for an animal, its special kind + 1.
struct HatOutcome {
    Obs type = Obs::none;
    int count = 1;
    int weight = 0;

    friend bool operator==(const HatOutcome&, const HatOutcome&) = default;
};

/// The record of one level or tutorial board. docs/levels.md describes its file.
struct LevelConfig {
    static constexpr int kMaxWidth = 9;

    /// The number that the record was loaded for.
    int level = 0;
    int width = 9;
    int height = 9;
    /// The move budget. A Christmas level packs its three rounds as m1 + 100 * m2 + 10000 * m3.
    int move = 0;
    std::vector<Target> target;
    std::array<int, 3> starScore{};
    std::vector<FallShare> fallTypeAndProp;
    /// Holes.
    std::vector<Cell> stone;
    /// Spawn cells besides the top row.
    std::vector<Cell> fall;
    /// Carrot exits.
    std::vector<Cell> box;
    std::vector<Portal> connect;
    /// Pieces; a cell that has none gets a random one.
    std::vector<Placement> obstruct;
    /// Overlays, fences and belts.
    std::vector<Placement> ground;
    std::vector<HatOutcome> changePossible;
    /// The oxen that fill the raging-ox meter; 0 for no meter.
    int extraType = 0;

    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
};

}  // namespace board
