/*
 * Rearranges the loose pieces of the window until no shuffled piece stands in a run and, where
 * asked, deathCheck finds a move. Cells are settled one after another by exchanging pieces, so the
 * stock of pieces stays the same. The version for the start gives up after a few passes and leaves
 * the pieces as they then lie. The version in play tries far longer, puts the pieces back on
 * failure, and drives the game state, effects and timer around the shuffle.
 */
#include "board/matching/reshuffle.h"

#include "board/board.h"
#include "board/matching/move_search.h"

namespace board {
namespace {

constexpr int kPassesAtStart = 5;
constexpr int kPassesInPlay = 1000;
constexpr int kTriesPerCell = 11;
constexpr int kRunLength = 3;

// Exchanges can't change how many pieces of a kind there are, so without three equal animals no
// order could give a run.
bool hasThreeOfAKind(const Grid& grid) {
    std::array<int, std::size(core::kAnimals)> counts{};
    for (const Cell cell : grid.window()) {
        const Piece& piece = grid.getObjInfo(cell);
        if (piece.isAnimal() && ++counts[core::animalIndex(piece.type)] == kRunLength) return true;
    }
    return false;
}

/// One half of the test below, on the three cells from `first`. The cells whose movability is `readsMovable` are read
/// as the would-be run; beside the others there must be a piece that can move.
bool hasRoomAlong(const Grid& grid, Cell first, Cell step, bool readsMovable) {
    const auto canMove = [&](Cell cell) { return grid.isValid(cell) && grid.isMovableGrid(cell); };
    const Cell across{step.y, step.x};
    std::vector<Obs> types;
    bool isBlocked = false;
    bool hasRoom = false;
    Cell cell = first;
    for (int i = 0; i < kRunLength && grid.isValid(cell) && !isBlocked; ++i, cell = cell + step) {
        if (grid.isMovableGrid(cell) != readsMovable) {
            hasRoom |= canMove(cell - across) || canMove(cell + across) || (i == 0 && canMove(cell - step)) ||
                       (i == kRunLength - 1 && canMove(cell + step));
        } else if (grid.getObjInfo(cell).isAnimal()) {
            types.push_back(grid.getObjInfo(cell).type);
        } else {
            isBlocked = true;
        }
    }
    if (types.size() == 2 && types[0] != types[1]) isBlocked = false;
    return hasRoom && !isBlocked;
}

/// A rough test that fails only where hardly anything can move.
bool hasRoomToMove(const Grid& grid) {
    const auto hasRoom = [&](Cell cell) {
        return hasRoomAlong(grid, cell, {1, 0}, true) || hasRoomAlong(grid, cell, {0, 1}, false);
    };
    return grid.window().find(hasRoom).has_value();
}

/// The piece would make three in a line with its neighbours.
bool isAroundMatch(const Grid& grid, Cell cell) {
    const Obs type = grid.getObjInfo(cell).type;
    for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
        // In each direction the cell may be the middle of three, the last or the first; the two
        // tests below cover these cases.
        const bool before = grid.validPair(cell - step, type);
        const bool after = grid.validPair(cell + step, type);
        if (before && (after || grid.validPair(cell - step - step, type))) return true;
        if (after && grid.validPair(cell + step + step, type)) return true;
    }
    return false;
}

/// Draws pieces from among `cells` into the first of them, until one makes no run there.
bool checkReMatch(Board& board, std::span<const Cell> cells) {
    Grid& grid = board.grid;
    for (int tries = 0; tries < kTriesPerCell; ++tries) {
        // The first cell is in the draw too, so its piece may stay. A fixed piece isn't exchanged,
        // and if the first cell holds one that stands in a run, all the tries fail.
        const Cell drawn = board.random.pick(cells);
        if (!grid.getObjInfo(cells[0]).isFixed && !grid.getObjInfo(drawn).isFixed)
            grid.exChangeAndLand(cells[0], drawn);
        if (!isAroundMatch(grid, cells[0])) return true;
    }
    return false;
}

// Settles the cells in order, drawing only from those not yet settled, so no later exchange
// touches a finished cell. A run through several shuffled cells shows up at the last of them to be
// settled. On false the board stays half shuffled, and the next pass goes on from there.
bool shuffleOnce(Board& board, std::span<const Cell> cells) {
    for (; !cells.empty(); cells = cells.subspan(1)) {
        if (!checkReMatch(board, cells)) return false;
    }
    return true;
}

bool reArrange(Board& board, const std::vector<StructObjInfo*>& slots, int passes, bool needsMove) {
    if (!hasThreeOfAKind(board.grid)) return false;
    // The cells are copied first, as a slot's own cell changes when its piece is exchanged.
    std::vector<Cell> cells;
    for (const StructObjInfo* slot : slots) cells.push_back(slot->cell);
    for (int pass = 0; pass < passes; ++pass) {
        if (shuffleOnce(board, cells) && (!needsMove || deathCheck(board.grid))) return true;
    }
    return false;
}

/// The moves of a reshuffle that worked. After one that did not, every piece is back in its cell.
std::optional<std::vector<PieceMove>> reArrangeInPlay(Board& board) {
    Grid& grid = board.grid;
    const auto slots = board.slotsWhere([&](const StructObjInfo& slot) {
        return slot.isNormal() && !slot.isInit && !slot.isDeer() && grid.isMovableGrid(slot.cell);
    });
    std::vector<PieceMove> moves;
    for (const StructObjInfo* slot : slots) moves.push_back({slot->id, slot->cell});

    // The rough test comes first and can spare a hopeless board the thousand passes.
    const bool worked = hasRoomToMove(grid) && reArrange(board, slots, kPassesInPlay, true);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Each exchange brings one piece home, and the later ones don't disturb it, so a single
        // sweep restores them all.
        if (!worked) grid.exChangeAndLand(slots[i]->cell, moves[i].from);
        moves[i].to = slots[i]->cell;
    }
    return worked ? std::optional(std::move(moves)) : std::nullopt;
}

}  // namespace

bool reArrangeAtStart(Board& board, bool needsMove) {
    const auto slots = board.slotsWhere([](const StructObjInfo& slot) { return slot.isNormal() && !slot.isInit; });
    // With nothing to shuffle, the window is judged as it stands, without the count of equal
    // animals that reArrange asks for.
    if (slots.empty()) return !needsMove || deathCheck(board.grid);
    return reArrange(board, slots, kPassesAtStart, needsMove);
}

void reArrangeWithAnimation(Board& board, ReArrangeKind kind) {
    board.controller.setTouchEnabled(false);
    board.hint.stopRemind();
    const auto moves = reArrangeInPlay(board);
    // On failure no reshuffle is shown: the pieces are already back in their cells.
    if (!moves) return board.stateMachine.endDeadBoard();

    board.show.effects().reArrangeWordsShown(kind);
    board.show.pieces().reArranged(*moves);
    board.stateMachine.setGameState(GameState::waitRearrange);
    board.timers.after(timing::kReArrange, [&machine = board.stateMachine] {
        // The state may have changed during the delay, so only a game that is still waiting moves
        // on.
        if (machine.getGameState() == GameState::waitRearrange) machine.setGameState(GameState::gameOverCheck);
    });
}

}  // namespace board
