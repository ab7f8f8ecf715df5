#include <benchmark/benchmark.h>

#include "board/level/level_manager.h"
#include "rig/rig.h"

namespace {

void winEveryLevel(player::UserData& userData) {
    userData.progress.setCurLevel(board::kLastMainLevel);
    for (int level = 1; level <= board::kLastMainLevel; ++level) {
        userData.progress.getLevelInfo(level) = {
            .lock = false, .score = 100'000 + 137 * level, .starNum = 1 + level % 3};
    }
}

/// Everything before the file is touched: the record, its digest, its cipher and its envelope. The aim is under 2 ms.
void encodeFullProfile(benchmark::State& state) {
    rig::Rig rig;
    winEveryLevel(rig.userData());
    const auto envelope = rig.envelope();
    while (state.KeepRunning()) benchmark::DoNotOptimize(envelope.encrypt(rig.services().dataManager.plainRecord()));
}
BENCHMARK(encodeFullProfile)->Unit(benchmark::kMillisecond);

/// The whole save. Its CPU time leaves out the wait for the disk, which its wall time includes.
void saveFullProfile(benchmark::State& state) {
    rig::Rig rig;
    winEveryLevel(rig.userData());
    while (state.KeepRunning()) rig.services().dataManager.didSaveData();
}
BENCHMARK(saveFullProfile)->Unit(benchmark::kMillisecond)->Iterations(200);

void loadFullProfile(benchmark::State& state) {
    rig::Rig rig;
    winEveryLevel(rig.userData());
    rig.services().dataManager.didSaveData();
    while (state.KeepRunning()) rig.services().dataManager.loadData();
}
BENCHMARK(loadFullProfile)->Unit(benchmark::kMillisecond);

}  // namespace
