/*
 * Scores hits on a resting board for the bot. The constructor first works out what each cell's
 * position is worth and keeps it in _place; ofHit then adds the worth of the overlays and of the
 * piece. The object refers to the model without copying it, so it describes one position and has
 * to be built anew once the board changes.
 */
#include "levels/bot/appraisal.h"

#include <algorithm>

namespace levels {
namespace {

using board::Cell;
using board::Piece;
using core::Obs;

constexpr double kPlainPiece = 1;
constexpr double kWantedAnimal = 5;
constexpr double kGoalHit = 12;
/// Something in the way: a lock, or an obstacle that no target asks for.
constexpr double kObstacleHit = 4;
constexpr double kSpreadingHit = 7;
constexpr double kBalloon = 30;
constexpr double kDeerPerRow = 6;
constexpr double kUnderCarrot = 8;
constexpr double kCarrotPerRow = 10;
/// Stirring the board next to a goal brings new pieces there.
constexpr double kBesideGoal = 2;
/// Low clears set more pieces falling, and so cascade more.
constexpr double kPerRowOfDepth = 0.08;

}  // namespace

Appraisal::Appraisal(const board::GameModel& model) : _model(model), _grid(model.getGrid()) {
    // The order matters: the first pass assigns every cell of _place, and the second adds to it.
    markWhatIsNearGoals();
    markWhatLiesUnderCarrots();
}

double Appraisal::ofHit(Cell cell, const Piece& piece) const {
    if (piece.isNULL() || piece.type == Obs::stone || piece.type == Obs::carrot) return 0;
    const board::Overlays& overlays = _grid.getOverlays(cell);
    // On a locked cell only the lock counts; the piece and the position add nothing until it is
    // open.
    if (overlays.isLocked()) {
        const bool isGoal = overlays.bubble > 0 || (overlays.spidernetwhite > 0 && wants(Obs::spidernetwhite));
        return isGoal ? kGoalHit : kObstacleHit;
    }
    return _place[indexOf(cell)] + ofOverlays(cell, piece) + ofPiece(piece);
}

double Appraisal::ofRunBeside(Cell cell) const {
    // Runs at the edge of the board ask about neighbours outside it, which are worth nothing.
    if (!_grid.isValid(cell)) return 0;
    const Piece& piece = _grid.getObjInfo(cell);
    const bool isHurt =
        board::isCabbageLikeType(piece.type) || board::isGrassLikeType(piece.type) || piece.type == Obs::rat;
    return isHurt ? ofHit(cell, piece) : 0;
}

double Appraisal::ofCarrying(const Piece& piece, Cell to) const {
    // Rows count upwards, so taking a carrot from row 5 down to row 3 gives 20, and lifting it by
    // one row costs 10.
    return piece.type == Obs::carrot ? kCarrotPerRow * (piece.cell.y - to.y) : 0;
}

bool Appraisal::wants(Obs type) const {
    return std::ranges::any_of(_model.getTotalTarget(), [type](const board::TargetCounter& target) {
        // A target that counts down is wanted until it reaches zero; one that counts up stays
        // wanted.
        return target.type == type && (target.countsUp() || target.number > 0);
    });
}

double Appraisal::ofOverlays(Cell cell, const Piece& piece) const {
    const board::Overlays& overlays = _grid.getOverlays(cell);
    if (overlays.spidernetwhite > 0) return wants(Obs::spidernetwhite) ? kGoalHit : kSpreadingHit;
    if (overlays.bubble == 0 && overlays.water != board::Water::dry) return 0;
    // An obstacle shields what lies under it, so a hit on it only clears the way.
    return core::isAnimalOrSpecial(piece.type) ? kGoalHit : kGoalHit / 2;
}

double Appraisal::ofPiece(const Piece& piece) const {
    if (piece.isBalloon()) return kBalloon;
    // The higher the deer, the more a hit is worth: 12 in row 0, 42 in row 5.
    if (piece.isDeer()) return kGoalHit + kDeerPerRow * piece.cell.y;
    if (piece.isAnimal()) {
        // A special of a wanted colour serves both targets while mix is open: 12 + 5 = 17.
        const double asSpecial = piece.isSpecial() && wants(Obs::mix) ? kGoalHit : 0;
        return asSpecial + (wants(piece.type) ? kWantedAnimal : kPlainPiece);
    }
    switch (piece.type) {
        case Obs::grass: return kSpreadingHit;
        case Obs::square: return kGoalHit;
        case Obs::catstone: return wants(Obs::cat) ? kGoalHit : 0;
        case Obs::changeBall: return kPlainPiece;
        case Obs::pool: return 0;
        default: return wants(piece.type) ? kGoalHit : kObstacleHit;
    }
}

void Appraisal::markWhatIsNearGoals() {
    const board::Area window = _grid.window();
    std::vector<Cell> goals;
    for (const Cell cell : window) {
        const Piece& piece = _grid.getObjInfo(cell);
        // A wanted animal doesn't by itself make its cell a goal. ofOverlays doesn't read _place,
        // so it can be used here before that is filled.
        if (ofOverlays(cell, piece) > 0 || (!piece.isAnimal() && wants(piece.type))) goals.push_back(cell);
    }
    for (const Cell cell : window) {
        int nearest = core::UNLIMITNUMBER;
        for (const Cell goal : goals) nearest = std::min(nearest, board::getAbsoluteDist(cell, goal));
        // A goal's own cell has distance 0, which is raised to 1 to avoid dividing by zero, so it
        // gets the full 2, as does a cell at distance 1. At distance 4 the bonus is 0.5. Five rows
        // below the top add 0.4.
        _place[indexOf(cell)] = kPerRowOfDepth * (window.top() - cell.y) + kBesideGoal / std::max(nearest, 1);
    }
}

void Appraisal::markWhatLiesUnderCarrots() {
    for (const Cell cell : _grid.window()) {
        if (_grid.getObjInfo(cell).type != Obs::carrot) continue;
        auto below = _grid.getPosInfo(cell).down;
        // Counted, in case a record's portals close a ring.
        for (std::size_t steps = 0; below && _grid.isValid(*below) && steps < _place.size(); ++steps) {
            // Added once for each carrot above, so a cell under two carrots gets 16. The path
            // follows the grid's down links, which need not lead to the cell directly below.
            _place[indexOf(*below)] += kUnderCarrot;
            below = _grid.getPosInfo(*below).down;
        }
    }
}

std::size_t Appraisal::indexOf(Cell cell) const {
    // Stores column after column, with rows counted from the window's bottom, so that the index
    // stays in range wherever the window stands: with the bottom at 4, row 6 has offset 2.
    return cell.x * board::kWindowRows + cell.y - _grid.window().bottom;
}

}  // namespace levels
