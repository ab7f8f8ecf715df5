#include "board/input/boosters.h"

#include <functional>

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

/// One ordinary animal becomes a line and another a cross, then `landed` runs; at once when too few animals stand.
void setTwoSpecialAnimal(Board& board, std::function<void()> landed) {
    auto animals = board.slotsWhere([](auto& slot) { return slot.isNormal() && !slot.isHat() && !slot.isBalloon(); });
    if (animals.size() < 2) return landed();
    board.random.shuffle(animals);
    const ArrowType line = randomLine(board.random);
    for (const StructObjInfo* animal : {animals[0], animals[1]}) {
        board.show.effects().bonusFlight(BonusSource::initTool, animal->position);
    }
    // Both flights take as long, so one landing turns both animals and then hands on.
    board.timers.after(timing::kBonusFlight, [&board, first = PieceRef(*animals[0]), second = PieceRef(*animals[1]),
                                              line, landed = std::move(landed)] {
        if (StructObjInfo* target = first.get()) setArrowType(board, *target, line, Fanfare::shine);
        if (StructObjInfo* target = second.get()) setArrowType(board, *target, ArrowType::cross, Fanfare::shine);
        landed();
    });
}

/// Takes a pre-level booster and flies its icon in; `arrived` gives what it brings.
void playInitTool(Board& board, ToolType type, std::function<void()> arrived) {
    // The reshuffle counts when its free use is spent.
    if (type != ToolType::rearrange) board.moves.useItem();
    board.show.level().initToolTaken(type);
    board.show.hud().initToolFlies(type);
    board.timers.after(timing::kInitTool, [&board, type, arrived = std::move(arrived)] {
        arrived();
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
    const auto beginFall = [&board] { board.stateMachine.beganFall(); };
    if (rearrange) playInitTool(board, ToolType::rearrange, [] {});
    if (moveadd5) {
        playInitTool(board, ToolType::moveadd5,
                     [&board] { board.moves.addMoveCount(kInitToolMoves, MoveChange::shine); });
    }
    // The specials fly on from the special maker's icon; the player's turn must find them on the board.
    if (arrowsetting) {
        return playInitTool(board, ToolType::arrowsetting,
                            [&board, beginFall] { setTwoSpecialAnimal(board, beginFall); });
    }
    board.timers.after(rearrange || moveadd5 ? timing::kInitTool : 0, beginFall);
}

}  // namespace board
