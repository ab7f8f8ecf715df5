/*
 * Plays one turn at a time by scoring what is possible and doing the best of it. takeTurn tries
 * the gauge powers first and otherwise drags the move that chooseMove picks. Each candidate gets a
 * Forecast of its own, which adds up the Appraisal of every cell that the move would hit.
 * Forecasts only read the grid: the swap is imagined through pieceAt, and what falls in afterwards
 * isn't counted.
 */
#include "levels/bot/bot.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "levels/bot/appraisal.h"

namespace levels {
namespace {

using board::ArrowType;
using board::Cell;
using board::MatchType;
using board::Piece;
using core::Obs;

constexpr double kLineMade = 14;
constexpr double kCrossMade = 18;
constexpr double kColourBombMade = 45;
/// A colour bomb that hands a special on to a whole colour clears about this share of the board.
constexpr double kLinkedShare = 0.7;
/// A special that goes off alone can no longer be combined.
constexpr double kSpecialSpent = 6;
/// Breaks ties, and makes close calls go either way.
constexpr double kWhim = 2;

constexpr int kCrossReach = 2;
constexpr int kDoubleCrossReach = 4;
constexpr double kFullMeter = 100;

double worthOfMaking(ArrowType arrow) {
    switch (arrow) {
        case ArrowType::none: return 0;
        case ArrowType::cross: return kCrossMade;
        case ArrowType::colourBomb: return kColourBombMade;
        default: return kLineMade;
    }
}

/// Adds up what one move hits, following the blasts of the specials among it.
class Forecast {
public:
    // Serves for one forecast only, since _worth and _reached build up and are never cleared.
    Forecast(const board::Grid& grid, const Appraisal& appraisal, Move move)
        : _grid(grid), _appraisal(appraisal), _move(move) {}

    double ofSwap(const board::SwapPreview& swap) {
        // pieceAt shows the board as it is after the swap, so the dragged piece is found at the
        // move's end.
        const Piece& dragged = pieceAt(_move.to);
        const Piece& other = pieceAt(_move.from);
        if (swap.type != MatchType::normalMatch) return ofCombination(swap.type, dragged, other);

        // The swap isn't made on the grid, so each piece still carries the cell it came from, and
        // ofCarrying can measure the rows it travels.
        _worth = _appraisal.ofCarrying(dragged, _move.to) + _appraisal.ofCarrying(other, _move.from);
        if (swap.movedRun) addRun(*swap.movedRun);
        // Both runs share _reached, so a cell that the first has already hit isn't counted again.
        if (swap.otherRun) addRun(*swap.otherRun);
        return _worth;
    }

    double ofColour(Obs colour) {
        hitWhere([&](Cell cell) { return pieceAt(cell).type == colour; });
        return _worth;
    }

private:
    double ofCombination(MatchType type, const Piece& dragged, const Piece& other) {
        const Cell centre = _move.to;
        for (const Cell cell : {_move.from, _move.to}) {
            // The two swapped pieces are scored directly and marked as reached, so that the sweeps
            // below don't also set them off as single specials.
            if (reach(cell)) _worth += _appraisal.ofHit(cell, pieceAt(cell));
        }
        if (type == MatchType::lineAndLine) {
            hitWhere([&](Cell cell) { return cell.x == centre.x || cell.y == centre.y; });
        } else if (type == MatchType::crossAndLine) {
            // Three rows and three columns around the cell where the drag ends.
            hitWhere([&](Cell cell) { return std::abs(cell.x - centre.x) <= 1 || std::abs(cell.y - centre.y) <= 1; });
        } else if (type == MatchType::crossAndCross) {
            hitWhere([&](Cell cell) { return board::getAbsoluteDist(cell, centre) <= kDoubleCrossReach; });
        } else if (dragged.isSpecial() && other.isSpecial()) {
            hitWhere([](Cell) { return true; });
            // The share applies to the whole sum, the two swapped pieces included: 200 becomes
            // 140. Two colour bombs together keep the full worth.
            if (type != MatchType::superAndSuper) _worth *= kLinkedShare;
        } else {
            // One of the two is a colour bomb and the other a plain piece, whose colour is
            // cleared. The result can be ignored because ofColour adds to _worth.
            ofColour(dragged.isSuper() ? other.type : dragged.type);
        }
        return _worth;
    }

    void addRun(const board::Run& run) {
        _worth += worthOfMaking(run.arrowType);
        // The run's own cells go first, so that the loop after it doesn't take them for neighbours
        // of the run.
        for (const Cell cell : run.cells()) hit(cell);
        for (const Cell cell : run.cells()) {
            for (const board::Direction side : board::kBase4) {
                const double worth = _appraisal.ofRunBeside(cell + side);
                // The worth is tested before reach, because reach marks the cell. A neighbour that
                // the run doesn't hurt stays unmarked, and a later blast can still count it.
                if (worth > 0 && reach(cell + side)) _worth += worth;
            }
        }
    }

    void hit(Cell cell) {
        if (!reach(cell)) return;
        const Piece& piece = pieceAt(cell);
        _worth += _appraisal.ofHit(cell, piece);
        // A locked special doesn't go off. Blasts call hit again and so chain from special to
        // special; the chain ends because each cell is reached only once, even when two specials
        // lie in each other's line.
        if (piece.isAnimal() && piece.isSpecial() && !_grid.getOverlays(cell).isLocked()) blast(cell, piece.arrowType);
    }

    void blast(Cell centre, ArrowType arrow) {
        // Charged for each special set off, so a blast that hits less than 6 worth of cells lowers
        // the score of the move.
        _worth -= kSpecialSpent;
        hitWhere([&](Cell cell) {
            if (arrow == ArrowType::cross) return board::getAbsoluteDist(cell, centre) <= kCrossReach;
            // Apart from cross and horizontal, an arrow clears its column.
            return arrow == ArrowType::horizontal ? cell.y == centre.y : cell.x == centre.x;
        });
    }

    template <class Test>
    void hitWhere(Test test) {
        for (const Cell cell : _grid.window()) {
            if (test(cell)) hit(cell);
        }
    }

    /// True the first time that it is asked about a cell.
    bool reach(Cell cell) {
        if (std::ranges::find(_reached, cell) != _reached.end()) return false;
        _reached.push_back(cell);
        return true;
    }

    const Piece& pieceAt(Cell cell) const {
        // With a drag from A to B, asking about B gives the piece that lies at A, and the other
        // way round. Other cells are read as they are.
        return _grid.getObjInfo(cell == _move.from ? _move.to : cell == _move.to ? _move.from : cell);
    }

    const board::Grid& _grid;
    const Appraisal& _appraisal;
    Move _move;
    std::vector<Cell> _reached;
    double _worth = 0;
};

/// An animal of the colour that is most worth burning.
std::optional<Cell> chooseOxTarget(const board::GameModel& model) {
    const board::Grid& grid = model.getGrid();
    const Appraisal appraisal(model);
    std::optional<Cell> best;
    double bestWorth = 0;
    for (const Obs colour : core::kAnimals) {
        const auto cell = grid.window().find([&](Cell at) { return grid.getObjInfo(at).type == colour; });
        if (!cell) continue;
        // Start and end are the same cell, so pieceAt swaps nothing and the forecast is for the
        // board as it stands. Any animal of the colour will do as target, since the whole colour
        // is counted.
        const double worth = Forecast(grid, appraisal, {*cell, *cell}).ofColour(colour);
        if (!best || worth > bestWorth) std::tie(best, bestWorth) = std::pair(cell, worth);
    }
    return best;
}

bool fireOx(board::GameModel& model) {
    if (model.getGauge() != board::Gauge::ragingOx || model.getRagePercent() < kFullMeter) return false;
    const auto target = chooseOxTarget(model);
    if (!target) return false;

    board::GameController& controller = model.getGameController();
    controller.tapRagingOx();
    // The touches below are meant as a shot, so they wait until the tap has really switched the
    // aim. Otherwise takeTurn goes on to its other choices.
    if (controller.getAim() != board::Aim::ragingox) return false;
    controller.onTouchBegan(board::centreOf(*target));
    controller.onTouchEnded(board::centreOf(*target));
    return true;
}

}  // namespace

std::optional<Move> Bot::chooseMove(const board::GameModel& model) {
    const board::Grid& grid = model.getGrid();
    const Appraisal appraisal(model);
    std::optional<Move> best;
    double bestWorth = 0;
    for (const Cell cell : grid.window()) {
        // Right and up are enough to meet each pair of neighbours once: the pair of columns 2 and
        // 3 is tried from column 2. A chosen drag therefore runs right or up.
        for (const board::Direction side : {board::Direction::RIGHT, board::Direction::UP}) {
            const Move move{cell, cell + side};
            const board::SwapPreview swap = board::previewSwap(grid, move.from, move.to);
            if (!swap.isLegal()) continue;
            // One random number is drawn for each legal move, so the same board and the same state
            // of _random lead to the same choice.
            const double worth = Forecast(grid, appraisal, move).ofSwap(swap) + kWhim * _random.unit();
            if (!best || worth > bestWorth) std::tie(best, bestWorth) = std::pair(move, worth);
        }
    }
    return best;
}

// Does at most one thing per call, and gives false when there is no legal move or the controller
// refuses the drag.
bool Bot::takeTurn(board::GameModel& model) {
    if (fireOx(model)) return true;
    // A bottle that isn't ready, or whose tap is refused, doesn't end the turn; an ordinary move
    // follows.
    board::GameController& controller = model.getGameController();
    if (model.getGauge() == board::Gauge::fishBottle && model.getBottleLevel() >= 1 && controller.tapBottle())
        return true;
    const auto move = chooseMove(model);
    return move && controller.drag(move->from, move->to);
}

}  // namespace levels
