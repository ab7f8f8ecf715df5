/*
 * Decides which levels open with a tutorial, decodes the tutorial's board and plays single
 * demonstrations on it. Creation and reset share one decoding step, which leaves the state machine
 * waiting in the busy phase. Swaps therefore come in through dealTouchMove, which doesn't ask
 * whose turn it is.
 */
#include "board/guide_game_model.h"

#include "board/board.h"
#include "board/level/level_manager.h"
#include "board/obstacles/deer.h"
#include "board/obstacles/moving_obstacles.h"
#include "board/obstacles/spreading_obstacles.h"
#include "board/setup/game_decoder.h"

namespace board {
namespace {

// Main levels with a tutorial. The search is linear, so their order doesn't matter.
constexpr int kGuideLevels[] = {1, 2, 3, 4, 5, 8, 11, 16, 26, 31, 56, 65, 106, 136, 151, 196, 226, 271, 391, 466};

core::Result<std::unique_ptr<Board>> decodeGuide(LevelConfig config, std::uint64_t seed) {
    // Read first, because the next statement moves the config away.
    const LevelMode mode = levelModeOf(config.level);
    auto board = decodeBoard({std::move(config), {.seed = seed}, mode, true});
    if (board) (*board)->stateMachine.waitFor(Phase::busy);
    return board;
}

}  // namespace

bool GuideGameModel::isGuideLevel(int level, bool copyChallenge) {
    if (copyChallenge) return false;
    // The numbers just below the event ranges, 1000 and 2000, don't count as event levels,
    // whatever mode levelModeOf gives them.
    const bool isEventLevel =
        levelModeOf(level) != LevelMode::normal && level != kFirstFishLevel - 1 && level != kFirstChristmasLevel - 1;
    return isEventLevel || std::ranges::count(kGuideLevels, level) > 0;
}

bool GuideGameModel::isRagingOxLevel(int level) {
    return level == kRagingOxGuideLevel;
}

core::Result<std::unique_ptr<GuideGameModel>> GuideGameModel::createGuide(LevelConfig config, std::uint64_t seed) {
    auto board = decodeGuide(std::move(config), seed);
    if (!board) return board.error();
    return std::make_unique<GuideGameModel>(*std::move(board));
}

GuideGameModel::GuideGameModel(std::unique_ptr<Board> board) : GameModel(std::move(board)) {}

core::Result<> GuideGameModel::resetGuide(LevelConfig config) {
    // The old board's generator supplies the seed, so the call needs no seed of its own.
    auto board = decodeGuide(std::move(config), _board->random.next());
    if (!board) return board.error();
    (*board)->show.setListeners(_board->show.getListeners());
    (*board)->grid.renumberAfter(_board->grid);
    // This destroys the old board, so its listeners and numbering must have been taken over by
    // now. The listeners then hear of the rebuilding through the new board.
    _board = *std::move(board);
    _board->show.cells().boardRebuilt();
    return {};
}

bool GuideGameModel::dealTouchMove(Cell from, Cell to) {
    return _board->controller.dealTouchMove(from, to);
}

void GuideGameModel::moveHamster() {
    board::moveHamster(*_board);
}

void GuideGameModel::MudConquer() {
    board::MudConquer(*_board);
}

void GuideGameModel::clearOctopus(Cell anchor) {
    if (!_board->grid.isValid(anchor)) return;
    // The anchor passed on is the one that the overlay holds, not the argument.
    if (const auto& octopus = _board->grid.getOverlays(anchor).octopus) board::clearOctopus(*_board, octopus->anchor);
}

void GuideGameModel::beDeer(Cell cell) {
    if (!_board->grid.isValid(cell)) return;
    if (StructObjInfo& slot = _board->grid.getObjInfo(cell); slot.isAnimal()) board::beDeer(*_board, slot, false);
}

}  // namespace board
