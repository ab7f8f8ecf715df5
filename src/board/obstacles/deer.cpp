#include "board/obstacles/deer.h"

#include "board/board.h"

namespace board {
namespace {

/// The cell that a deer in `cell` could climb into. A pool or an octopus ends its way like the top does.
std::optional<Cell> stepAbove(const Grid& grid, Cell cell) {
    const std::optional<Cell> up = grid.getPosInfo(cell).up;
    if (!up || !grid.isValid(*up) || grid.getOverlays(*up).pool || grid.getOverlays(*up).octopus) return std::nullopt;
    return up;
}

/// The pieces that change cells in one turn of the deer, each listed once however often it is passed.
class Climb {
public:
    explicit Climb(Grid& grid) : _grid(grid) {}

    /// The deer goes up to `steps` cells, and each piece that it passes drops by one.
    void climb(const StructObjInfo& deer, int steps) {
        std::vector<Cell> way{deer.cell};
        for (auto up = stepAbove(_grid, deer.cell); up && steps-- > 0; up = stepAbove(_grid, *up)) {
            exchange(deer.cell, *up);
            way.push_back(*up);
        }
        // The cell reached is tested for a run before the one passed.
        std::reverse(way.begin() + 1, way.end());
        cells.insert(cells.end(), way.begin(), way.end());
    }

    std::vector<PieceMove> moves;
    std::vector<Cell> cells;

private:
    void exchange(Cell a, Cell b) {
        note(a, b);
        note(b, a);
        _grid.exChangeAndLand(a, b);
        // An obstacle that is pushed down takes its hold on the cell along.
        if (isUnMovableObject(_grid.getObjInfo(a).type)) {
            _grid.checkMovable(a);
            _grid.checkMovable(b);
        }
    }

    void note(Cell from, Cell to) {
        const PieceId id = _grid.getObjInfo(from).id;
        if (id == PieceId::none) return;
        const auto known = std::ranges::find(moves, id, &PieceMove::id);
        if (known == moves.end()) return moves.push_back({id, from, to});
        known->to = to;
    }

    Grid& _grid;
};

/// True if a deer runs off, which ends the turn of those after it.
bool climbAll(Board& board, Climb& climb) {
    std::vector<const StructObjInfo*> herd;
    board.grid.window().forEachFromTop([&](Cell cell) {
        if (const StructObjInfo& slot = board.grid.getObjInfo(cell); slot.isDeer()) herd.push_back(&slot);
    });
    for (const StructObjInfo* deer : herd) {
        const bool runsOff = !stepAbove(board.grid, deer->cell);
        board.show.pieces().deerJumps(*deer, runsOff);
        if (runsOff) return true;
        climb.climb(*deer, board.christmasData.isDoubleCount() ? 2 : 1);
    }
    return false;
}

}  // namespace

std::optional<TopDeer> findTopGridDeer(const Grid& grid) {
    std::optional<TopDeer> top;
    for (const Cell foot : grid.getFeet()) {
        std::optional<TopDeer> highest;
        for (std::optional<Cell> cell = foot; cell; cell = grid.getPosInfo(*cell).up) {
            if (highest) ++highest->cellsAbove;
            if (grid.getObjInfo(*cell).isDeer()) highest = TopDeer{*cell};
        }
        if (highest && (!top || highest->cellsAbove <= top->cellsAbove)) top = highest;
    }
    return top;
}

void beDeer(Board& board, StructObjInfo& slot, bool isDouble) {
    slot.arrowType = ArrowType::none;
    slot.extraType = ExtraType::deer;
    slot.labelCount = 0;
    slot.doubleDeer = isDouble;
    board.show.pieces().becameDeer(slot);
}

void spawnDeer(Board& board, int count, bool isDouble) {
    std::vector<StructObjInfo*> animals;
    for (const Cell foot : board.grid.getFeet()) {
        StructObjInfo& slot = board.grid.getObjInfo(foot);
        if (slot.isAnimal() && !slot.isDeer()) animals.push_back(&slot);
    }
    board.random.shuffle(animals);
    std::ranges::stable_partition(animals, &Piece::isNormal);
    for (StructObjInfo* animal : animals) {
        if (count-- > 0) beDeer(board, *animal, isDouble);
    }
}

void checkDeer(Board& board) {
    Climb climb(board.grid);
    const bool ranOff = climbAll(board, climb);
    board.show.pieces().deerMoved(climb.moves);
    for (const Cell cell : climb.cells) board.factors.recordReMatch(cell);

    board.timers.after(climb.cells.empty() ? 0 : timing::kDeerStep, [&board, ranOff] {
        board.factors.setModeState(Factor::deer, ModeState::done);
        if (ranOff) return board.christmasData.deerOver();
        board.factors.checkRatReMatch();
    });
}

}  // namespace board
