#pragma once

#include <cstdint>
#include <optional>

#include "board/grid/geometry.h"
#include "core/obs_collection.h"

namespace board {

using core::Obs;

/// Names one piece for as long as it lives. A piece that turns into another kind is a new piece with a new id.
enum class PieceId : std::uint32_t { none = 0 };

enum class ArrowType { none = 0, horizontal = 1, vertical = 2, cross = 3, colourBomb = 4 };

/// What an animal wears or carries.
enum class ExtraType { none, hat, balloon, deer };

/// What a player sees of the content of one cell. Holes (`stone`) and the cells under a pool (`pool`) or an octopus
/// (`square`) hold pieces too, which are not drawn.
struct Piece {
    PieceId id = PieceId::none;
    /// The bare kind: an animal under a hat or a balloon is that animal.
    Obs type = Obs::randomtype;
    ArrowType arrowType = ArrowType::none;
    ExtraType extraType = ExtraType::none;
    /// The hits left; 1 for an animal.
    int count = 0;
    /// The number on a balloon.
    int labelCount = 0;
    /// A deer that is worth two hats.
    bool doubleDeer = false;

    /// The cell that the piece stands in or is on its way to.
    Cell cell;
    /// Where it is now. Only falls and slides pass through the points between cells; for every other move this jumps
    /// to the new cell at once, and a listener is told what to play.
    Point position;
    /// While it passes a portal: where its double is, which sinks into the entry.
    std::optional<Point> clone;

    /// The cell is empty.
    bool isNULL() const { return id == PieceId::none; }
    bool notNULL() const { return !isNULL(); }
    bool isAnimal() const { return core::isAnimal(type); }
    /// An animal that is no special. It may wear a hat or carry something.
    bool isNormal() const { return isAnimal() && !isSpecial(); }
    bool isSpecial() const { return arrowType != ArrowType::none; }
    bool isCross() const { return arrowType == ArrowType::cross; }
    bool isSuper() const { return arrowType == ArrowType::colourBomb; }
    bool isHat() const { return extraType == ExtraType::hat; }
    bool isBalloon() const { return extraType == ExtraType::balloon; }
    bool isDeer() const { return extraType == ExtraType::deer; }
};

/// The kinds that hold their cell fast.
constexpr bool isUnMovableObject(Obs type) {
    using enum Obs;
    return type == cabbage || type == grass || type == stone || type == fish || type == ice || type == catstone ||
           type == hamster || type == pool || type == square;
}
/// Hit by a run next to it.
constexpr bool isCabbageLikeType(Obs type) {
    using enum Obs;
    return type == cabbage || type == gamecoin || type == catstone || type == hamster || type == square;
}
/// Hit by any animal that is cleared next to it.
constexpr bool isGrassLikeType(Obs type) {
    using enum Obs;
    return type == grass || type == fish || type == ice || type == changeBall;
}

/// A cat stone counts down from full to charged, and then throws its cats.
inline constexpr int kCatStoneFull = 4;
inline constexpr int kCatStoneCharged = 1;
/// Grass of this count grows in a bottle, which takes no damage.
inline constexpr int kGrassBottle = 2;

}  // namespace board
