#include <benchmark/benchmark.h>

#include "board/level/level_manager.h"
#include "core/server_answers.h"
#include "platform/files/write_queue.h"
#include "player/services.h"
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
    while (state.KeepRunning()) {
        rig.services().dataManager.didSaveData();
        rig.below().writes.finish();
    }
}
BENCHMARK(saveFullProfile)->Unit(benchmark::kMillisecond)->Iterations(200);

void loadFullProfile(benchmark::State& state) {
    rig::Rig rig;
    winEveryLevel(rig.userData());
    rig.services().dataManager.didSaveData();
    rig.below().writes.finish();
    while (state.KeepRunning()) rig.services().dataManager.loadData();
}
BENCHMARK(loadFullProfile)->Unit(benchmark::kMillisecond);

/// The offers that the start reads back at their most: of the player and three others, every offer at the longest texts
/// that a server sends, of control characters, which the game writes as six characters each.
void restoreLargestOffers(benchmark::State& state) {
    rig::Rig rig;
    const std::string text(core::kLongestServedText, '\x01');
    auto offer = core::Json::object(
        {{"aid", text},
         {"package", text},
         {"referrer", text},
         {"name", text},
         {"icon", std::string(core::answer::kLongestPictureUrl, '\x01')},
         {"iconmd5", std::string(32, 'f')},
         {"reward", 1'000'000'000},
         {"path", rig.files.getWritablePath() + "pictures/" + std::string(core::answer::kLongestPictureUrl, '\x01')}});
    std::vector<core::Json> offers;
    auto claimed = core::Json::object();
    for (int aid = 0; aid < core::kMostOffers; ++aid) {
        offers.push_back(offer);
        claimed.add(std::to_string(aid) + text, text);
    }
    auto started = core::Json::object();
    auto claims = core::Json::object();
    for (int player = 0; player < core::kMostOfferPlayers - 1; ++player) {
        started.add(std::to_string(player), core::Json::listOf(offers, [](const core::Json& item) { return item; }));
        claims.add(std::to_string(player), claimed);
    }
    const std::string own = rig.userData().identity.getId();
    started.add(own, core::Json::listOf(offers, [](const core::Json& item) { return item; }));
    claims.add(own, claimed);
    rig.below().preferences.setStringForKey("DownloadInfo", started.dump());
    rig.below().preferences.setStringForKey("rewardList", claims.dump());
    state.counters["bytes"] = static_cast<double>(started.dump().size() + claims.dump().size());
    while (state.KeepRunning()) rig.services().offerList.restore();
}
BENCHMARK(restoreLargestOffers)->Unit(benchmark::kMillisecond);

}  // namespace
