#include "board/input/boosters.h"

#include "board/board.h"
#include "board/clearing/clearing.h"
#include "board/clearing/overlay_damage.h"
#include "board/clearing/piece_changes.h"

namespace board {
namespace {

using core::ToolType;

/// The pre-level booster adds these, whatever its name says.
constexpr int kInitToolMoves = 3;

void dig(Board& board, StructObjInfo& slot) {
    if (slot.type == Obs::square) return hitOctopus(board, slot.cell);
    strike(board, slot);
}

/// One ordinary animal becomes a line and another a cross.
void setTwoSpecialAnimal(Board& board) {
    auto animals = board.slotsWhere([](auto& slot) { return slot.isNormal() && !slot.isHat() && !slot.isBalloon(); });
    if (animals.size() < 2) return;
    board.random.shuffle(animals);
    const auto sendSpecial = [&](StructObjInfo& slot, ArrowType arrowType) {
        board.show.effects().bonusFlight(BonusSource::initTool, slot.position);
        board.timers.after(timing::kBonusFlight, [&board, animal = PieceRef(slot), arrowType] {
            if (StructObjInfo* target = animal.get()) setArrowType(board, *target, arrowType, Fanfare::shine);
        });
    };
    sendSpecial(*animals[0], randomLine(board.random));
    sendSpecial(*animals[1], ArrowType::cross);
}

void playInitTool(Board& board, ToolType type) {
    // The reshuffle counts when its free use is spent.
    if (type != ToolType::rearrange) board.moves.useItem();
    board.show.level().initToolTaken(type);
    board.show.hud().initToolFlies(type);
    board.timers.after(timing::kInitTool, [&board, type] {
        if (type == ToolType::moveadd5) board.moves.addMoveCount(kInitToolMoves, MoveChange::shine);
        if (type == ToolType::arrowsetting) setTwoSpecialAnimal(board);
        board.show.hud().initToolArrived(type);
    });
}

}  // namespace

bool forceRemove(Board& board, Cell cell) {
    Grid& grid = board.grid;
    if (const auto& octopus = grid.getOverlays(cell).octopus) cell = octopus->anchor + Direction::RIGHT;
    StructObjInfo& slot = grid.getObjInfo(cell);
    if (!slot.isHittable() && slot.type != Obs::square) return false;

    initSingleTouchSetting(board);
    if (const Overlays& overlays = grid.getOverlays(cell); overlays.hasSwamp() && overlays.swamp != Swamp::caught) {
        loosenSwamp(grid, cell);
    }
    board.show.effects().shovelDigs(cell);
    board.timers.after(timing::kShovelHit, [&board, piece = PieceRef(slot)] {
        board.show.playSound(core::AudioType::chanzi);
        if (StructObjInfo* target = piece.get()) dig(board, *target);
    });
    board.timers.after(timing::kShovel, [&board] { board.stateConfig.setFillDelay(timing::fill::kAfterBooster); });
    return true;
}

bool makeSpecial(Board& board, Cell cell) {
    StructObjInfo& slot = board.grid.getObjInfo(cell);
    if (slot.isBalloon() || !setArrowType(board, slot, randomSpecial(board.random), Fanfare::shineAndSound))
        return false;
    board.hint.stopRemind();
    board.hint.resetPlayTishi();
    return true;
}

void initSingleTouchSetting(Board& board) {
    board.hint.stopRemind();
    board.controller.setTouchEnabled(false);
    board.factors.resetMultipleMode();
    board.factors.armScroll();
}

void showInitTool(Board& board) {
    board.stateMachine.waitFor(Phase::busy);
    board.controller.setTouchEnabled(false);
    const auto [rearrange, moveadd5, arrowsetting] = board.facts.initTools;
    if (rearrange) playInitTool(board, ToolType::rearrange);
    if (moveadd5) playInitTool(board, ToolType::moveadd5);
    if (arrowsetting) playInitTool(board, ToolType::arrowsetting);
    const double wait = rearrange || moveadd5 || arrowsetting ? timing::kInitTool : 0;
    board.timers.after(wait, [&board, arrowsetting] {
        // The specials fly on from the special maker's icon; the player's turn must find them on the board.
        if (!arrowsetting) return board.stateMachine.beganFall();
        board.timers.after(timing::kBonusFlight, [&board] { board.stateMachine.beganFall(); });
    });
}

}  // namespace board
