/*
 * Marks slots for hits and lets waiting specials go off one at a time, spaced by a counter that
 * runs only while some are queued.
 */
#include "board/clearing/pipeline.h"

namespace board {

void Pipeline::markAndQueueHit(StructObjInfo& slot) {
    slot.toSetOff = true;
    queueHit(slot);
}

void Pipeline::dealSpecialEffectCounter() {
    if (!hasQueuedDetonations()) return;
    _specialEffectCounter -= timing::kTick;
    if (_specialEffectCounter >= 0 || _waveCount > 0) return;

    StructObjInfo& slot = *_nextToDecArray.front();
    _nextToDecArray.erase(_nextToDecArray.begin());
    // A negative justMatch sends the slot to the hits instead of back into the queue.
    if (slot.justMatch < 0) {
        queueHit(slot);
    } else {
        queueDetonation(slot);
    }
    _specialEffectCounter = timing::kNextDetonation;
}

void Pipeline::dealNextUpdateFunc() {
    drain(_nextUpdatFuncArray, [](const std::function<void()>& call) { call(); });
}

}  // namespace board
