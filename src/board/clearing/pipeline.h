#pragma once

#include <functional>
#include <vector>

#include "board/grid/struct_obj_info.h"
#include "board/timing.h"

namespace board {

/// A line or a cross that was cleared and whose blast is due.
struct BlastOrder {
    ArrowType type = ArrowType::none;
    Cell cell;
    LineMode mode = LineMode::ordinary;
    Obs colour = Obs::none;
};

/// The queues through which all clearing flows. They hold slots, and so follow the pieces as they move.
class Pipeline {
public:
    /// The slot takes a hit at the next gated step, if it is still marked then.
    void queueHit(StructObjInfo& slot) { _runBackArray.push_back(&slot); }
    void markAndQueueHit(StructObjInfo& slot);
    template <class Hit>
    void drainHits(Hit hit) {
        drain(_runBackArray, [&](StructObjInfo* slot) { hit(*slot); });
    }

    /// Makes sure that wave number `wave` exists, even if it stays empty. Wave 0 is the next to be released.
    void openWave(int wave) { _waveCount = std::max(_waveCount, wave + 1); }
    void addToWave(int wave, StructObjInfo& slot) { _areaEffect.push_back({wave, &slot}); }
    /// Queues the hits of the next wave, telling `arrive` of each slot.
    template <class Arrive>
    void releaseWave(Arrive arrive) {
        if (_waveCount == 0) return;
        --_waveCount;
        for (WaveEntry& entry : _areaEffect) {
            if (entry.wave-- > 0) continue;
            queueHit(*entry.slot);
            arrive(*entry.slot);
        }
        std::erase_if(_areaEffect, [](const WaveEntry& entry) { return entry.wave < 0; });
    }

    void queueBlast(const BlastOrder& order) { _specialArray.push_back(order); }
    template <class Run>
    void drainBlasts(Run run) {
        drain(_specialArray, run);
    }

    /// The special waits for its turn to go off.
    void queueDetonation(StructObjInfo& slot) { _nextToDecArray.push_back(&slot); }
    bool hasQueuedDetonations() const { return !_nextToDecArray.empty(); }
    void setSpecialEffectCounter(double seconds) { _specialEffectCounter = seconds; }
    /// Releases the next waiting special when its time has come and no blast is still spreading.
    void dealSpecialEffectCounter();

    void deferToNextUpdate(std::function<void()> call) { _nextUpdatFuncArray.push_back(std::move(call)); }
    void dealNextUpdateFunc();

    /// Hits or detonations are waiting.
    bool isBusy() const { return !_runBackArray.empty() || hasQueuedDetonations(); }

private:
    struct WaveEntry {
        int wave;
        StructObjInfo* slot;
    };

    /// First in, first out, including what `take` adds. The queue keeps its storage.
    template <class Item, class Take>
    static void drain(std::vector<Item>& queue, Take take) {
        for (std::size_t i = 0; i < queue.size(); ++i) take(Item(std::move(queue[i])));
        queue.clear();
    }

    std::vector<StructObjInfo*> _runBackArray;
    std::vector<WaveEntry> _areaEffect;
    int _waveCount = 0;
    std::vector<BlastOrder> _specialArray;
    std::vector<StructObjInfo*> _nextToDecArray;
    double _specialEffectCounter = timing::kFirstDetonation;
    std::vector<std::function<void()>> _nextUpdatFuncArray;
};

}  // namespace board
