/*
 * Counts collected oxen into a meter and, once it is full, marks every piece of one colour in the
 * window and burns them one after another. An ox counts only when its flight ends. The colour
 * comes from the player's aim or from a random animal, and both ways meet in `showFire`, which
 * also empties the meter.
 */
#include "board/modes/raging_ox_data.h"

#include "board/board.h"
#include "board/clearing/clearing.h"
#include "board/input/boosters.h"

namespace board {

RagingOxData::RagingOxData(Board& board)
    : _board(board),
      _oxenNeeded(board.mode == LevelMode::fish || board.isGuide ? 0 : board.config.extraType),
      _isGuide(board.config.level == kRagingOxGuideLevel) {}

double RagingOxData::getPercent() const {
    return isRagingOxEnable() ? 100.0 * _oxen / _oxenNeeded : 0;
}

void RagingOxData::collect(Point from, double delay) {
    if (!isRagingOxEnable() || _notCollectable) return;
    _board.stateConfig.incFlyObj();
    _board.show.hud().gaugeItemFlies(Obs::ox, from, delay);
    _board.timers.after(delay + timing::kGaugeFlight, [this] {
        incNumber();
        _board.stateConfig.decFlyObj();
    });
}

void RagingOxData::incNumber() {
    // The cap matters because `checkRagingOx` tests for equality: with 10 needed, an eleventh ox
    // must leave the count at 10.
    _oxen = std::min(_oxen + 1, _oxenNeeded);
    _board.show.hud().oxArrived(getPercent());
    if (_board.controller.isTouchEnabled()) checkRagingGuide();
}

void RagingOxData::checkRagingGuide() {
    if (!_isGuide || !checkRagingOx()) return;
    _isGuide = false;
    _board.show.level().ragingOxGuideDue();
}

bool RagingOxData::fireAt(Cell cell) {
    const Piece& piece = _board.grid.getObjInfo(cell);
    if (!piece.isAnimal()) return false;
    // The aim ends while the ox is still angry.
    _board.controller.disableTool();
    initSingleTouchSetting(_board);
    showFire(piece.type);
    return true;
}

bool RagingOxData::canFireByItself() const {
    const Grid& grid = _board.grid;
    return checkRagingOx() && grid.window().find([&](Cell cell) { return grid.getObjInfo(cell).isAnimal(); });
}

void RagingOxData::fireByItself() {
    // Needs at least one animal to pick from, which `canFireByItself` has to confirm first.
    auto animals = _board.slotsWhere([](const Piece& piece) { return piece.isAnimal(); });
    _board.hint.disablePlayTishi();
    _board.controller.setTouchEnabled(false);
    showFire(_board.random.pick(animals)->type);
}

void RagingOxData::showFire(Obs colour) {
    int flames = 0;
    _board.grid.window().forEachFromTop([&](Cell cell) {
        StructObjInfo& slot = _board.grid.getObjInfo(cell);
        if (slot.type != colour) return;
        slot.toSetOff = true;
        // Counted up before use, so the first flame already waits one stagger and the third waits
        // three.
        const double delay = timing::kFlameStagger * ++flames;
        _board.show.effects().flameThrown(cell, delay);
        _board.timers.after(delay + timing::kFlameFlight, [this, piece = PieceRef(slot)] {
            // The blast of an earlier one may have dealt with it.
            if (StructObjInfo* target = piece.get(); target && target->toSetOff) strike(_board, *target);
        });
    });
    _board.stateConfig.setFillDelay(timing::fill::kAfterBooster);
    // The meter empties while the flames still fly, so an ox that lands meanwhile counts towards
    // the next fire.
    _oxen = 0;
    _board.show.hud().oxCalmed();
}

}  // namespace board
