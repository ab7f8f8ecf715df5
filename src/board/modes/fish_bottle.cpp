/*
 * Keeps two levels, the one that the landed drops amount to and the one that the water shows, and
 * lets the second creep up to the first. Cleared fish queue drops, `update` sends them off one at
 * a time, and each raises the target when its flight ends. A full bottle waits for `pour`, then
 * drains over further updates. Once empty it can fill again, while timers turn animals into
 * specials and clear the window.
 */
#include "board/modes/fish_bottle.h"

#include "board/board.h"
#include "board/clearing/clearing.h"
#include "board/clearing/piece_changes.h"

namespace board {
namespace {

/// A drop's share of the bottle in percent, and what each pouring takes off it.
constexpr double kDropPercent = 3;
constexpr double kLossPerPouring = 0.5;
/// Drops that add up to the whole bottle may fall short of it by rounding.
constexpr double kBrim = 1 - 1e-9;

}  // namespace

void FishBottle::collectDrop(Point from) {
    if (_board.mode == LevelMode::fish && _board.dungeonData.isFishCollectable()) _dropArray.push_back(from);
}

void FishBottle::update() {
    if (_board.mode != LevelMode::fish) return;
    dealDropAnimation();
    if (_stage == Stage::filling) rise();
    if (_stage == Stage::draining) drain();
}

void FishBottle::dealDropAnimation() {
    if (_dropArray.empty() || _dropTime >= 0) {
        // The pause runs on while no drop waits, so after a quiet spell the next one leaves at the
        // first update.
        _dropTime -= timing::kTick;
        return;
    }
    _board.show.hud().dropFlies(_dropArray.front());
    _dropArray.erase(_dropArray.begin());
    _dropTime = timing::kDropGap;
    _board.timers.after(timing::kDropFlight, [this] { inc(); });
}

void FishBottle::inc() {
    // A drop adds 0.03 at first, 0.02 after two pourings and nothing after six.
    _dest += std::max(0.0, kDropPercent - kLossPerPouring * _clearTime) / 100;
    // Exactly 1 is needed, since `rise` stops at this level and takes the bottle for full only
    // from 1.
    if (_dest > kBrim) _dest = 1;
}

void FishBottle::rise() {
    _cur = std::min(_cur + timing::kTick / timing::kBottleFill, _dest);
    if (_cur < 1) return;
    _stage = Stage::full;
    _board.show.hud().bottleFilled();
}

void FishBottle::pour() {
    _stage = Stage::draining;
    ++_clearTime;
    _board.controller.setTouchEnabled(false);
    _board.show.hud().bottlePoured();
}

void FishBottle::drain() {
    _cur -= timing::kTick / timing::kBottleDrain;
    if (_cur > 0) return;
    // Drops that landed during the draining go too, so the next filling starts from nothing.
    _cur = _dest = 0;
    _stage = Stage::filling;
    startWaterEffect();
}

void FishBottle::startWaterEffect() {
    _board.show.effects().waterPowerStarted();
    _board.timers.after(timing::kWaterSpecials, [this] { changeScreenObjToSpecial(); });
    _board.timers.after(timing::kWaterPower, [this] { clearAll(_board); });
}

/// The change ripples outwards from the middle of the window.
void FishBottle::changeScreenObjToSpecial() {
    _board.hint.stopRemind();
    const Area window = _board.grid.window();
    const Cell middle{window.left + window.width / 2, window.bottom + window.height / 2};
    for (StructObjInfo* slot : _board.slotsWhere([](const Piece& piece) { return piece.isNormal(); })) {
        _board.timers.after(timing::kWaterRipple * getSquareDist(slot->cell, middle),
                            [this, slot] { setArrowType(_board, *slot, randomSpecial(_board.random), Fanfare::none); });
    }
}

}  // namespace board
