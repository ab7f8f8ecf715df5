#pragma once

#include <optional>

#include "board/cell.h"

namespace board {

enum class Water { none, dry, wet };

/// A 2 x 2 overlay. Each of its four cells holds an equal copy.
struct Block {
    /// The lower left cell.
    Cell anchor;
    /// An octopus's hits left; kPoolDry or kPoolWet for a pool.
    int count = 0;
};

inline constexpr int kPoolDry = 1;
inline constexpr int kPoolWet = 2;
inline constexpr int kMaxOctopusHits = 8;
/// The web count at which the spider sits on the web and locks the cell.
inline constexpr int kWebWithSpider = 2;

enum class Swamp { none = 0, open = 1, caught = 2, halfSunk = 3 };

/// The picture of a swamp cell, chosen by its neighbours at the start.
struct SwampTile {
    enum class Shape { single = 1, side, middle, upCorner, downCorner, tType };

    Shape shape = Shape::single;
    /// Degrees, clockwise.
    int rotation = 0;
};

/// What lies under or over the piece of a cell. A belt carries all of it along.
struct Overlays {
    /// Names this set wherever a belt or a page change takes it.
    int id = 0;
    /// Layers left.
    int bubble = 0;
    /// 1 for a web, kWebWithSpider with the spider on it.
    int spidernetwhite = 0;
    bool spidernet = false;
    Water water = Water::none;
    Swamp swamp = Swamp::none;
    /// False from the freeing of a caught piece to the next touch; the swamp then skips a step.
    bool sinkAble = true;
    SwampTile swampTile;
    std::optional<Block> pool;
    std::optional<Block> octopus;

    /// A net or a spider takes the next hit in place of the piece.
    bool isLocked() const { return spidernet || spidernetwhite >= kWebWithSpider; }
    bool hasSwamp() const { return swamp != Swamp::none; }
};

}  // namespace board
