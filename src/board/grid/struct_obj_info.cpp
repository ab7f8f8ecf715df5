/*
 * Fills and empties slots and moves their pieces tick by tick. setNext starts or extends a motion,
 * toFall advances it until the piece passes the centre of its cell, and land puts it at rest
 * there. The target cell must be set before the last two run, as both measure against it.
 */
#include "board/grid/struct_obj_info.h"

#include "board/scores.h"
#include "board/timing.h"

namespace board {
namespace {

/// A piece falls kFallRate * t * t points in t seconds.
constexpr double kFallRate = 1024;

/// Points a second. The divisor would reach zero after some 457 points, so the speed stops growing well before.
double slideSpeed(double distance) {
    // The speed starts at 256 points a second. With cells of 64 points, the cap is six cells and
    // the top speed 1600.
    constexpr double kMaxDistance = 384;
    return 2560 / (10 - 1.4 * std::min(distance, kMaxDistance) / kCellSize);
}

ExtraType extraTypeOf(Obs kind) {
    if (core::isHatAnimal(kind)) return ExtraType::hat;
    return core::isBalloonAnimal(kind) ? ExtraType::balloon : ExtraType::none;
}

ArrowType arrowTypeOf(PieceKind kind) {
    if (kind.type == Obs::special) return ArrowType::colourBomb;
    return core::isAnimal(kind.type) ? static_cast<ArrowType>(kind.count) : ArrowType::none;
}

}  // namespace

void StructObjInfo::initWithInfo(PieceKind kind, PieceId newId) {
    id = newId;
    type = core::bareKind(kind.type);
    arrowType = arrowTypeOf(kind);
    extraType = extraTypeOf(kind.type);
    // For an animal the given count is its special kind or balloon number, not hits: a balloon
    // animal given 5 gets count 1 and labelCount 5. The label needs extraType, which is therefore
    // set earlier.
    count = core::isAnimalOrSpecial(type) ? 1 : kind.count;
    labelCount = isBalloon() ? kind.count : 0;
    doubleDeer = false;
    removable = type != Obs::stone && type != Obs::carrot;
    scoreInc = scores::valueOf(type, arrowType);
    superEffectRunned = false;
}

void StructObjInfo::resetInfo() {
    // Only the cell survives in the piece. The id becomes none, so a PieceRef to the old piece
    // finds nothing.
    static_cast<Piece&>(*this) = Piece{.cell = cell, .position = centreOf(cell)};
    toSetOff = false;
    removable = false;
    fillDone = false;
    markPlayJump = false;
    justMatch = -1;
    busyUntil = 0;
    motion.reset();
    scoreInc = 0;
    delay = 0;
    mode = LineMode::ordinary;
    superEffectRunned = false;
    isInit = false;
}

void StructObjInfo::setArrowType(ArrowType arrow) {
    arrowType = arrow;
    extraType = ExtraType::none;
    labelCount = 0;
    doubleDeer = false;
    scoreInc = scores::valueOf(type, arrow);
}

bool StructObjInfo::isHittable() const {
    using enum Obs;
    return notNULL() && type != stone && type != carrot && type != pool && type != changeBall && type != square;
}

void StructObjInfo::setNext(Motion::Kind kind, Point from) {
    // A piece that goes on in the same way ignores `from` and keeps its position and elapsed time,
    // so a fall through several cells neither jumps nor restarts from rest.
    if (!motion || motion->kind != kind) {
        motion = Motion{kind};
        position = from;
    }
    fillDone = false;
}

void StructObjInfo::toFall() {
    if (fillDone || !motion) return;
    const double before = motion->dt;
    motion->dt += timing::kTick;
    const bool falls = motion->kind == Motion::Kind::fall;
    // A fall adds the difference of two squares, so the ticks sum to the exact curve: 64 points
    // after a quarter of a second.
    const double distance =
        falls ? kFallRate * (motion->dt * motion->dt - before * before) : slideSpeed(motion->dy) * timing::kTick;
    motion->dy += distance;

    const auto drop = static_cast<float>(distance);
    position.y -= drop;
    if (!falls) position.x += motion->kind == Motion::Kind::slideRight ? drop : -drop;
    if (clone) clone->y -= drop;
    // The piece may overshoot slightly. Its motion is kept, so that setNext can continue at the
    // same speed; land clears both.
    if (position.y < centreOf(cell).y) {
        fillDone = true;
        clone.reset();
    }
}

void StructObjInfo::land() {
    position = centreOf(cell);
    clone.reset();
    motion.reset();
    fillDone = true;
}

}  // namespace board
