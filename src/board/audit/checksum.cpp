/*
 * Folds a board into one 64-bit number, by which two runs can be compared. The clock, chance,
 * progress and mode figures go in first, then the targets, then each cell of the whole grid and
 * not just of the window. Every value is mixed into the running state, so the order of the add()
 * calls is part of the result: after a field is added, dropped or moved, older checksums no longer
 * compare.
 */
#include <bit>

#include "board/audit/audit.h"
#include "board/board.h"

namespace board {
namespace {

/// FNV-1a over whole numbers, with a shift that lets their high bits count too.
class Digest {
public:
    // The comma fold runs from left to right, so the arguments count in the order in which they
    // are written.
    template <class... Values>
    void add(Values... values) {
        (mix(bitsOf(values)), ...);
    }
    std::uint64_t value() const { return _value; }

private:
    // Fractions go in by their bit pattern, so even the smallest rounding difference between two
    // runs shows.
    static std::uint64_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }
    static std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }
    // Signed numbers widen with their sign, so -1 becomes 64 set bits; an enum goes in by its
    // number.
    static std::uint64_t bitsOf(auto value) { return static_cast<std::uint64_t>(value); }

    void mix(std::uint64_t bits) {
        _value = (_value ^ bits) * 0x100000001b3;
        _value ^= _value >> 32;
    }

    std::uint64_t _value = 0xcbf29ce484222325;
};

void addCell(Digest& digest, const Grid& grid, Cell cell) {
    const StructObjInfo& slot = grid.getObjInfo(cell);
    digest.add(slot.type, slot.arrowType, slot.extraType, slot.count, slot.labelCount, slot.toSetOff, slot.fillDone);
    // What an empty slot still holds in these fields is left out, so it cannot make two boards
    // differ.
    if (slot.notNULL()) digest.add(slot.position.x, slot.position.y, slot.justMatch);

    const Overlays& overlays = grid.getOverlays(cell);
    // A missing pool or octopus counts like one that has the count of a fresh Block.
    digest.add(grid.getPosInfo(cell).movable, overlays.bubble, overlays.spidernetwhite, overlays.spidernet,
               overlays.water, overlays.swamp, overlays.pool.value_or(Block{}).count,
               overlays.octopus.value_or(Block{}).count);
    // The left and the lower edge are enough for each cell, as its right and upper edges are the
    // left and lower ones of its neighbours.
    digest.add(grid.getLineInfo(Edge::leftOf(cell)).lineState, grid.getLineInfo(Edge::under(cell)).lineState);
}

}  // namespace

std::uint64_t checksumOf(const Board& board) {
    Digest digest;
    digest.add(board.timers.now(), board.timers.pending(), board.random.state(), board.stateMachine.getGameState(),
               board.stateMachine.getPhase(), board.moves.getMoveCount(), board.statisticConfig.getCurScore());
    digest.add(board.scroll.getPosition(), board.ragingOxData.getPercent(), board.fishBottle.getLevel(),
               board.easterData.getEggs());
    for (const TargetCounter& target : board.statisticConfig.getTotalTarget()) digest.add(target.number, target.shown);
    for (const Cell cell : board.grid.total()) addCell(digest, board.grid, cell);
    return digest.value();
}

}  // namespace board
