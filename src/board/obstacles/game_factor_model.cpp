/*
 * Runs the obstacle phase as a small table of states, one for each kind. `checkMode` has to be
 * called until it returns true: it starts the kinds of the first group together, and only when
 * they have finished goes through the second group one kind at a time. A started kind stays in
 * `wait` until its own code, often from a timer, sets it to `done`. A kind may be made due again
 * meanwhile, which keeps the phase going.
 */
#include "board/obstacles/game_factor_model.h"

#include "board/board.h"
#include "board/matching/matching.h"
#include "board/obstacles/deer.h"
#include "board/obstacles/moving_obstacles.h"
#include "board/obstacles/spreading_obstacles.h"
#include "board/obstacles/swamps.h"

namespace board {
namespace {

using enum Factor;

constexpr Factor kTogether[] = {rat, grass, spidernetwhite, swamp, deer};
constexpr Factor kOneByOne[] = {hamster, streak, balloon, octopus, catstone, movescreen};

bool isActive(ModeState state) {
    return state == ModeState::doing || state == ModeState::wait;
}

bool shows(const Grid& grid, Cell cell, Factor factor) {
    const Obs type = grid.getObjInfo(cell).type;
    const Overlays& overlays = grid.getOverlays(cell);
    switch (factor) {
        case rat: return type == Obs::rat;
        case grass: return type == Obs::grass;
        case hamster: return type == Obs::hamster;
        case catstone: return type == Obs::catstone;
        case spidernetwhite: return overlays.spidernetwhite > 0;
        case swamp: return overlays.hasSwamp();
        case octopus: return overlays.octopus.has_value();
        case streak: return grid.getPosInfo(cell).belt.has_value();
        default: return false;
    }
}

}  // namespace

void GameFactorModel::finishAfter(Factor factor, double seconds) {
    _board.timers.after(seconds, [this, factor] { setModeState(factor, ModeState::done); });
}

bool GameFactorModel::isPresent(Factor factor) const {
    const Grid& grid = _board.grid;
    if (factor == balloon) return true;
    if (factor == deer) return _board.mode == LevelMode::christmas;
    if (factor == movescreen) return grid.isLongScreen();
    return grid.window().find([&](Cell cell) { return shows(grid, cell, factor); }).has_value();
}

void GameFactorModel::initMode(ModeState state) {
    for (int i = 0; i < kFactorCount; ++i) {
        if (_mode[i] != state && isPresent(static_cast<Factor>(i))) _mode[i] = state;
    }
}

void GameFactorModel::resetModeState() {
    // Brings back kinds that have left the window too, while `initMode` adds those seen there for
    // the first time.
    std::ranges::replace(_mode, ModeState::done, ModeState::doing);
    initMode(ModeState::doing);
}

void GameFactorModel::resetMultipleMode() {
    setModeState(catstone, ModeState::doing);
    setModeState(octopus, ModeState::doing);
}

void GameFactorModel::armScroll() {
    if (_board.grid.isLongScreen()) setModeState(movescreen, ModeState::doing);
}

bool GameFactorModel::checkMode() {
    // The second group is not even looked at while one of the first is due or acting.
    return checkTogether() && checkOneByOne();
}

bool GameFactorModel::checkTogether() {
    bool isFinished = true;
    for (const Factor factor : kTogether) {
        // Read before `play`, so a kind that finishes within the call still makes this round count
        // as unfinished.
        if (isActive(getModeState(factor))) isFinished = false;
        if (getModeState(factor) == ModeState::doing) play(factor);
    }
    return isFinished;
}

bool GameFactorModel::checkOneByOne() {
    for (const Factor factor : kOneByOne) {
        // This copy is from before `play`: a balloon check is done at once, yet the next kind
        // starts only on the next call.
        const ModeState state = getModeState(factor);
        // The stones wait for the refill of what came before them, which may yet charge them.
        if (factor == catstone && state != ModeState::disable && !_board.stateConfig.isValidState()) return false;
        if (state == ModeState::doing) play(factor);
        if (isActive(state)) return false;
    }
    return true;
}

bool GameFactorModel::isModeAllDone() const {
    return std::ranges::none_of(_mode, isActive);
}

void GameFactorModel::play(Factor factor) {
    // Has to come before the call, because some kinds set `done` within it. Set afterwards, `wait`
    // would overwrite that and the phase would never end.
    setModeState(factor, ModeState::wait);
    switch (factor) {
        case rat: return RatMove(_board);
        case grass: return MudConquer(_board);
        case spidernetwhite: return SpiderConquer(_board);
        case swamp: return swampSink(_board);
        case deer: return checkDeer(_board);
        case hamster: return moveHamster(_board);
        case streak: return moveStreak(_board);
        case balloon: return checkBalloon(_board);
        case octopus: return checkOctopus(_board);
        case catstone: return checkCatStone(_board);
        case movescreen: return _board.scroll.checkMoveNext();
    }
}

void GameFactorModel::recordReMatch(Cell cell) {
    // A cell passed twice keeps its first place in the list, which sets the order in which runs
    // are looked for.
    if (std::ranges::count(_reMatchArray, cell) == 0) _reMatchArray.push_back(cell);
}

void GameFactorModel::checkRatReMatch() {
    for (const Cell cell : _reMatchArray) {
        if (_board.grid.isValid(cell)) singleMatch(_board, cell);
    }
    _board.stateConfig.setFillDelay(timing::fill::kAfterObstacle);
}

}  // namespace board
