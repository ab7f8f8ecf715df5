/*
 * Plays the turns of three obstacles, each of which reports to board.factors when it has finished.
 * Grass and webs scan the window for every possible spread, sort the finds into two ranks and take
 * one at random. Rats go one after another in a single pass, and each finds the grid as the rats
 * before it left it. A turn with nothing to do is marked done at once, and any other only after
 * its animation time. Rats and webs change the grid straight away, while grass takes its piece
 * when the throw has ended.
 */
#include "board/obstacles/spreading_obstacles.h"

#include "board/board.h"
#include "board/clearing/piece_changes.h"
#include "board/flow/collecting.h"

namespace board {
namespace {

// For a web that thickens in place, from and to are the same cell.
struct Spread {
    Cell from;
    Cell to;
};

/// The ways in which an obstacle could spread. It takes a second choice only if there is no first.
class SpreadChoices {
public:
    void add(Spread spread, bool isFirstChoice) { (isFirstChoice ? _first : _second).push_back(spread); }
    // Gives nothing only when both ranks are empty, so random.pick never gets an empty list.
    std::optional<Spread> pick(core::Random& random) const {
        const std::vector<Spread>& choices = _first.empty() ? _second : _first;
        return choices.empty() ? std::nullopt : std::optional(random.pick(choices));
    }

private:
    std::vector<Spread> _first;
    std::vector<Spread> _second;
};

// The first match in the order of kBase4 wins, so a cell with two sources beside it is still one
// candidate.
template <class Test>
std::optional<Cell> findNeighbour(const Grid& grid, Cell cell, Test test) {
    for (const Direction side : kBase4) {
        if (grid.isValid(cell + side) && test(cell + side)) return cell + side;
    }
    return std::nullopt;
}

/// Where a rat may jump, given the cells into which other rats have just pushed a piece.
std::vector<Cell> getRatPos(const Grid& grid, Cell rat, const std::vector<Cell>& taken) {
    std::vector<Cell> targets;
    for (const Direction side : kBase4) {
        const Cell cell = rat + side;
        if (!grid.isValid(cell) || !grid.isMovableGrid(cell) || grid.isPairBlocked(rat, cell)) continue;
        // A pushed piece is thus not moved twice in a turn. If a rat leaves 2,4, the piece it
        // displaced now lies there, and a second rat at 3,4 can't choose 2,4.
        if (grid.getObjInfo(cell).type != Obs::rat && std::ranges::count(taken, cell) == 0) targets.push_back(cell);
    }
    return targets;
}

std::optional<Spread> chooseGrassSpread(Board& board) {
    const Grid& grid = board.grid;
    SpreadChoices choices;
    for (const Cell cell : grid.window()) {
        const Piece& piece = grid.getObjInfo(cell);
        if (!grid.isMovableGrid(cell) || !core::isAnimalOrSpecial(piece.type)) continue;
        const auto grass =
            findNeighbour(grid, cell, [&](Cell other) { return grid.getObjInfo(other).type == Obs::grass; });
        // A special or a hat goes into the second rank, so it is lost only when no better piece
        // lies beside grass.
        if (grass) choices.add({*grass, cell}, piece.isNormal() && !piece.isHat());
    }
    return choices.pick(board.random);
}

std::optional<Spread> chooseWebSpread(Board& board) {
    const Grid& grid = board.grid;
    const auto hasWeb = [&](Cell cell) { return grid.getOverlays(cell).spidernetwhite > 0; };
    SpreadChoices choices;
    for (const Cell cell : grid.window()) {
        const Piece& piece = grid.getObjInfo(cell);
        // A web that has its spider can't grow any more, but hasWeb still accepts it as a source
        // for its neighbours.
        if (grid.getOverlays(cell).spidernetwhite >= kWebWithSpider || !core::isAnimalOrSpecial(piece.type)) continue;
        // A webbed cell is its own source, so it can thicken without a web beside it.
        const auto web = hasWeb(cell) ? cell : findNeighbour(grid, cell, hasWeb);
        if (web) choices.add({*web, cell}, piece.isNormal());
    }
    return choices.pick(board.random);
}

}  // namespace

void RatMove(Board& board) {
    Grid& grid = board.grid;
    std::vector<Cell> taken;
    for (const StructObjInfo* rat : board.slotsWhere([](const Piece& piece) { return piece.type == Obs::rat; })) {
        // Kept from before the exchange. After it, this cell holds the displaced piece, whose id
        // the animation needs.
        const Cell from = rat->cell;
        const std::vector<Cell> targets = getRatPos(grid, from, taken);
        if (!grid.isMovableGrid(from) || targets.empty()) continue;
        const Cell to = board.random.pick(targets);
        grid.exChangeAndLand(from, to);
        taken.push_back(from);
        board.show.pieces().ratJumps({rat->id, from, to}, {grid.getObjInfo(from).id, to, from});
    }
    if (taken.empty()) return board.factors.setModeState(Factor::rat, ModeState::done);

    // The callback runs after this function has returned, so it owns a copy of the list.
    board.timers.after(timing::kRatTakeOff + timing::kRatJump + timing::kRatLanding, [&factors = board.factors, taken] {
        // Only the cells that rats left are recorded, because the displaced pieces now lie there.
        // They must all be in before checkRatReMatch.
        for (const Cell cell : taken) factors.recordReMatch(cell);
        factors.setModeState(Factor::rat, ModeState::done);
        factors.checkRatReMatch();
    });
}

void MudConquer(Board& board) {
    const std::optional<Spread> spread = chooseGrassSpread(board);
    if (!spread) return board.factors.setModeState(Factor::grass, ModeState::done);

    StructObjInfo& slot = board.grid.getObjInfo(spread->to);
    board.show.effects().mudThrown(board.grid.getObjInfo(spread->from), slot);
    // The victim is looked up again when the mud lands. If the reference finds no piece by then,
    // nothing turns into grass.
    board.timers.after(timing::kMud, [&board, piece = PieceRef(slot)] {
        if (StructObjInfo* victim = piece.get()) {
            changeTo(board, *victim, PieceKind::plain(Obs::grass), Arrival::replaced);
            board.grid.setMovable(victim->cell, false);
        }
    });
    board.factors.finishAfter(Factor::grass, timing::kMud);
}

void SpiderConquer(Board& board) {
    const std::optional<Spread> spread = chooseWebSpread(board);
    if (!spread) return board.factors.setModeState(Factor::spidernetwhite, ModeState::done);

    // The increment is the spread itself. chooseWebSpread skips cells that have reached
    // kWebWithSpider, so the count can't pass it here, and the equality test catches the step that
    // brings the spider. Only the other steps count towards the target.
    if (++board.grid.getOverlays(spread->to).spidernetwhite == kWebWithSpider) {
        board.grid.setMovable(spread->to, false);
        board.show.cells().spiderArrived(spread->to);
    } else {
        board.show.cells().webSpread(spread->to, spread->from);
        incTarget(board, Obs::spidernetwhite);
    }
    board.factors.finishAfter(Factor::spidernetwhite, timing::kWebSpread);
}

}  // namespace board
