/*
 * Carries a fish level from page to page. Once no channel in the window is dry, the pool counts as
 * connected, which lets playOutEnd start the bonus water; other steps pay specials and open the
 * doors, remove the pool, pay fish and scroll on. Many steps set a game state and leave the rest
 * to timers, so this object and the slots they capture must outlive the delays. Pages are stacked
 * with the next one below: mergeConfig joins two that way, and resetFullScreen lifts the page in
 * play and decodes another beneath it.
 */
#include "board/modes/dungeon_data.h"

#include "board/board.h"
#include "board/clearing/clearing.h"
#include "board/clearing/piece_changes.h"
#include "board/flow/collecting.h"
#include "board/flow/level_end.h"
#include "board/level/level_manager.h"
#include "board/setup/game_decoder.h"
#include "core/numbers.h"

namespace board {
namespace {

constexpr std::size_t kBonusSpecials = 3;
/// A page pays from kFewestFish + n to kMostFish + 2n fish, n being its number, up to the last page but one.
constexpr int kFewestFish = 6;
constexpr int kMostFish = 8;
/// The fish appear up to this far from the pool's centre.
constexpr int kFishSpread = 50;

/// Visits the pieces of a column from the window's bottom up, as far as `isOpen` lets it.
template <class IsOpen, class Visit>
void walkUp(Grid& grid, int x, IsOpen isOpen, Visit visit) {
    // The walk follows the `up` links and ends at the first closed cell or missing link, so pieces
    // above a barrier aren't visited.
    for (std::optional cell = Cell{x, grid.window().bottom}; cell && isOpen(*cell); cell = grid.getPosInfo(*cell).up) {
        visit(grid.getObjInfo(*cell));
    }
}

}  // namespace

LevelConfig mergeConfig(const LevelConfig& first, const LevelConfig& second) {
    LevelConfig merged = first;
    merged.height = kPageStride + kWindowRows;
    for (const auto list : {&LevelConfig::obstruct, &LevelConfig::ground}) {
        // Only the first page's placements are raised, so this must come before the second page's
        // are added. Those keep their rows and end up below.
        for (Placement& placement : merged.*list) placement.cell.y += kPageStride;
        (merged.*list).insert((merged.*list).end(), (second.*list).begin(), (second.*list).end());
    }
    // Neither page's own stones are kept: one stone per column in row kWindowRows takes their
    // place.
    merged.stone.clear();
    for (int x = 0; x < merged.width; ++x) merged.stone.push_back({x, kWindowRows});
    return merged;
}

/// The lower left cell of the window's pool.
std::optional<Cell> DungeonData::findPool() const {
    return _board.grid.window().find([this](Cell cell) { return _board.grid.getOverlays(cell).pool.has_value(); });
}

void DungeonData::initNewCommonPoolPos() {
    // If the window has no pool the last position stays, which lets changeToNextMap send fish from
    // it even after clearPool.
    if (const std::optional<Cell> anchor = findPool()) _CommonPoolPos = centreOfBlock(*anchor);
}

void DungeonData::checkWaterAndPoolState() {
    // During a scroll the next page's pool may come into the window before any of its channels.
    if (_board.mode != LevelMode::fish || _isPoolConnected || _board.scroll.isRunning()) return;
    Grid& grid = _board.grid;
    if (grid.window().find([&](Cell cell) { return grid.getOverlays(cell).water == Water::dry; })) return;
    const std::optional<Cell> anchor = findPool();
    if (!anchor) return;

    // Set before the wet test, so a pool that is already full counts as connected but isn't
    // announced again.
    _isPoolConnected = true;
    if (grid.getOverlays(*anchor).pool->count == kPoolWet) return;
    for (const Cell part : kBlockCells) grid.getOverlays(*anchor + part).pool->count = kPoolWet;
    _board.show.cells().poolFilled(*anchor);
}

void DungeonData::showBonusWater(bool withMoves) {
    _board.stateMachine.setGameState(GameState::finishGame);
    // playOutEnd won't start the bonus water again until checkWaterAndPoolState sets this anew.
    _isPoolConnected = false;
    const auto frozen =
        _board.slotsWhere([](const Piece& piece) { return piece.type == Obs::ice || piece.type == Obs::fish; });
    if (withMoves || !frozen.empty()) _board.show.effects().bonusWaterRuns(true);

    double time = 0;
    // Delays add up, each step counting from the one scheduled before it. With both moves and ice,
    // the moves arrive at kBonusWaterMoves + kBonusFlight, and clearIceAndFish starts
    // kBonusWaterIce later.
    const auto then = [&](double seconds, std::function<void()> step) {
        _board.timers.after(time += seconds, std::move(step));
    };
    if (frozen.empty()) then(timing::kBonusWaterAlone, [this] { endBonusWater(); });
    if (withMoves) {
        then(timing::kBonusWaterMoves, [this] { _board.show.effects().bonusFlight(BonusSource::pool, std::nullopt); });
        then(timing::kBonusFlight, [this] { _board.moves.addMoveCount(kExtraMoves, MoveChange::shineAndPlusFive); });
    }
    if (!frozen.empty()) then(timing::kBonusWaterIce, [this, frozen] { clearIceAndFish(frozen); });

    using namespace timing::fill;
    _board.stateConfig.setFillDelay((frozen.empty() ? kAfterBonusWater : kAfterBonusWaterWithIce) +
                                    (withMoves ? kForBonusMoves : 0));
}

void DungeonData::clearIceAndFish(const std::vector<StructObjInfo*>& pieces) {
    for (StructObjInfo* slot : pieces) {
        _board.show.effects().bonusFlight(BonusSource::pool, slot->position);
        _board.timers.after(timing::kBonusFlight, [this, slot] {
            CompleteClear(_board, *slot);
            // Without the bonus moves, the fill is due just as the flights land, and may have ended a step before.
            if (_board.stateConfig.isFillIdle()) _board.stateConfig.setFillDelay(timing::fill::kAtOnce);
        });
    }
    // The water stops as the flights set off; the pieces clear one kBonusFlight later.
    endBonusWater();
}

void DungeonData::endBonusWater() {
    _board.show.effects().bonusWaterRuns(false);
    _board.stateMachine.setGameState(GameState::waitIce);
}

void DungeonData::giveFishBonusAndClearPool() {
    _board.stateMachine.setGameState(GameState::finishGame);
    _board.timers.after(timing::kFishBonus, [this] { giveFishBonus(); });
    _board.timers.after(timing::kPoolRemoval, [this] {
        clearPool();
        _board.stateMachine.setGameState(GameState::waitPool);
        _board.stateConfig.setFillDelay(timing::fill::kAfterPool);
    });
}

/// The specials are made where checkLastConfig will carry them to the next page.
void DungeonData::giveFishBonus() {
    Grid& grid = _board.grid;
    const Area window = grid.window();
    std::vector<StructObjInfo*> candidates;
    for (int x = window.left; x <= window.right(); ++x) {
        walkUp(
            grid, x, [&](Cell cell) { return grid.getPosInfo(cell).movable; },
            [&](StructObjInfo& slot) {
                if (!slot.isSuper()) candidates.push_back(&slot);
            });
    }
    _board.random.shuffle(candidates);
    // Shuffling first keeps the choice independent of column order, and no slot is picked twice.
    // With fewer than three candidates all of them are used.
    candidates.resize(std::min(candidates.size(), kBonusSpecials));
    for (StructObjInfo* slot : candidates) {
        _board.show.effects().bonusFlight(BonusSource::pool, centreOf(slot->cell));
        _board.timers.after(timing::kBonusFlight,
                            [this, slot] { setArrowType(_board, *slot, randomSpecial(_board.random), Fanfare::none); });
    }
    openDoors();
}

void DungeonData::openDoors() {
    const Area window = _board.grid.window();
    _board.show.cells().pageDoorsOpened(window.top() - kPageStride, false);
    for (int x = window.left; x <= window.right(); ++x) {
        _board.show.effects().bonusFlight(BonusSource::pool, Edge::under({x, window.bottom}).centre());
    }
    // The row is stored now, so the doors opened are those under the present window even if it
    // moves in the meantime.
    _board.timers.after(timing::kBonusFlight,
                        [this, row = window.bottom] { _board.show.cells().pageDoorsOpened(row, true); });
}

void DungeonData::clearPool() {
    Grid& grid = _board.grid;
    // The loop ends because each part loses its pool overlay, so findPool can't return the same
    // anchor again. checkMovable comes after the reset, to judge the cell without its pool.
    while (const std::optional<Cell> anchor = findPool()) {
        for (const Cell part : kBlockCells) {
            vacate(_board, grid.getObjInfo(*anchor + part), Departure::vanished);
            grid.getOverlays(*anchor + part).pool.reset();
            grid.checkMovable(*anchor + part);
        }
        _board.show.cells().poolRemoved(*anchor);
    }
}

void DungeonData::changeToNext() {
    _board.stateMachine.setGameState(GameState::finishGame);
    _board.timers.after(timing::kPageChange, [this] { changeToNextMap(); });
}

void DungeonData::changeToNextMap() {
    core::Random& random = _board.random;
    // With `done` at 1 the range is 7 to 10 fish, at 2 it is 8 to 12. The cap stops the growth,
    // while _pagesDone itself goes on counting.
    const int done = std::min(++_pagesDone, kFishPagesPerGroup - 1);
    const int fish = random.between(kFewestFish + done, kMostFish + 2 * done);
    const auto spread = [&] { return static_cast<float>(random.between(1 - kFishSpread, kFishSpread)); };
    for (int i = 1; i <= fish; ++i) {
        pushTargetToDec(_board, Obs::fish, *_CommonPoolPos + Point{spread(), spread()}, timing::kFishPayStagger * i);
    }
    if (!_isFishCollectable || _board.stateMachine.isGameEnd()) return showEndLayer(_board);
    // Must run before the scroll, since it reads the columns from the bottom of the present
    // window.
    checkLastConfig();
    _isPoolConnected = false;
    _board.scroll.checkMoveNext();
}

/// The loose pieces at the bottom of each column go through the doors, and are the first to fall on the next page.
void DungeonData::checkLastConfig() {
    Grid& grid = _board.grid;
    for (int x = 0; x < grid.total().width; ++x) {
        std::vector<PieceKind> pieces;
        walkUp(
            grid, x, [&](Cell cell) { return grid.isMovableGrid(cell); },
            [&](const Piece& piece) {
                pieces.push_back({piece.type, piece.isAnimal() ? core::toInt(piece.arrowType) : piece.count});
            });
        // A column whose lowest cell is closed hands over an empty list.
        _board.fallPropData.setLastConfig(x, std::move(pieces));
    }
}

void DungeonData::resetFullScreen() {
    Grid& grid = _board.grid;
    // The page in play moves up first and the view jumps with it, which frees the rows below for
    // decodeNextPage.
    for (const Cell cell : grid.window()) grid.moveCell(cell, cell + Cell{0, kPageStride});
    _board.scroll.jumpTo(kPageStride);
    // With three later pages, a _pagesDone of 1, 2 or 3 picks index 0, 1 or 2, and any higher
    // count repeats the last. The clamp needs at least one later page.
    const int next = std::clamp(_pagesDone - 1, 0, static_cast<int>(_laterPages.size()) - 1);
    GameDecoder(_board).decodeNextPage(_laterPages[next]);
    initNewCommonPoolPos();
    _board.stateMachine.setGameState(GameState::checkAfterMatch);
    _board.show.cells().boardRebuilt();
}

bool DungeonData::playOutEnd() {
    // A full bottle comes before a connected pool, which is left for a later call. Once it is
    // poured, changeToNextMap shows the end layer instead of scrolling on.
    if (_board.fishBottle.isFull()) {
        _board.fishBottle.pour();
        _isFishCollectable = false;
        _board.stateMachine.setGameState(GameState::water);
        return true;
    }
    if (!_isPoolConnected) return false;
    showBonusWater(false);
    return true;
}

}  // namespace board
