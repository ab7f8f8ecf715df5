/*
 * Plays the map page by page as a long endurance test. The traveller plays until a page is won,
 * while its two overrides decide on offers and count tries; `travel` then prints the tally,
 * compares the heap with its warm size and now and then restarts the game. Each broken expectation
 * is thrown as a Failure, which ends the run.
 */
#include "road/road.h"

#include <fmt/core.h>
#include <malloc.h>

#include "core/json.h"
#include "harness/shared_server.h"
#include "player/services.h"
#include "playtest/player.h"
#include "playtest/standing.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/map/page/layer_unlock.h"

namespace road {
namespace {

using harness::Failure;

/// After this many losses on one level the traveller starts to pay for more moves.
constexpr int kFreeTries = 3;
constexpr int kMostOffersATry = 6;
// Losses in a row on one level, after which the run gives up.
constexpr int kMostTries = 100;
/// Up to here the pools and caches fill.
constexpr int kWarmPage = 2;
constexpr std::int64_t kMostHeapGrowthKib = 8 * 1024;

/// 0 under the address sanitizer, which has an allocator and a leak check of its own.
std::int64_t heapKib() {
    const auto heap = mallinfo2();
    // Bytes in use within the heap, plus the large blocks that the allocator has mapped
    // separately.
    return static_cast<std::int64_t>((heap.uordblks + heap.hblkhd) / 1024);
}

// What happened on one page; `crossPage` hands it out and starts afresh.
struct Tally {
    int tries = 0;
    int offersTaken = 0;
    bool hasPaidAtGate = false;
};

class Traveller : public playtest::Player {
public:
    using Player::Player;

    const player::Progress& progress() const { return _game.game().player().userData.progress; }

    /// Through the gate before the page, if there is one, and on until its last level is won.
    Tally crossPage(int page) {
        const int lastLevel = page * board::kLevelsPerPage;
        playUntil([&] {
            // Done at each check, so that requests do not pile up over a long page and pass for a
            // leak.
            _game.http().clearRequests();
            // A star alone is not enough: the level must also have closed, so that the checks
            // below run between levels.
            return progress().levelInfo(lastLevel).starNum > 0 && !boardview::runningLevel();
        });
        // Starts from level 1 rather than from this page, so a star lost on an earlier page is
        // noticed too.
        for (int level = 1; level <= lastLevel; ++level) {
            if (progress().levelInfo(level).starNum == 0) throw Failure(fmt::format("level {} has no star", level));
        }
        playtest::checkBalances(_game);
        return std::exchange(_tally, {});
    }

private:
    bool wantsMoreMoves() override {
        // `_triesAtLevel` counts the losses so far, so the first three tries decline, and from the
        // fourth on up to six offers are taken in each try.
        if (_triesAtLevel < kFreeTries || _offersThisTry == kMostOffersATry) return false;
        ++_offersThisTry;
        ++_tally.offersTaken;
        return true;
    }

    void notice(const engine::Node& popup) override {
        if (dynamic_cast<const screens::LayerUnlock*>(&popup)) _tally.hasPaidAtGate = true;
        // This popup follows a loss as well as a win, so each one marks the end of a try, and the
        // result tells which it was.
        if (!dynamic_cast<const screens::LayerEndVictory*>(&popup)) return;
        const board::LevelResult result = _driver.model().getResult();
        ++_tally.tries;
        _offersThisTry = 0;
        _triesAtLevel = result.victory ? 0 : _triesAtLevel + 1;
        if (_triesAtLevel == kMostTries) throw Failure(fmt::format("level {} is not to be won", result.level));
    }

    Tally _tally;
    int _triesAtLevel = 0;
    int _offersThisTry = 0;
};

}  // namespace

void travel(const Plan& plan) {
    // Declared before the game, which uses it and therefore has to be destroyed first.
    harness::SharedServer server;
    harness::Harness game({.seed = plan.seed, .sharedServer = &server});
    Traveller traveller(game);
    std::int64_t warmHeap = 0;
    for (int page = 1; page <= plan.pages; ++page) {
        const Tally tally = traveller.crossPage(page);
        const std::int64_t heap = heapKib();
        const auto line = core::Json::object({{"page", page},
                                              {"level", traveller.progress().getCurLevel()},
                                              {"stars", traveller.progress().getTotalStar()},
                                              {"paid_at_gate", tally.hasPaidAtGate},
                                              {"tries", tally.tries},
                                              {"offers_taken", tally.offersTaken},
                                              {"heap_kib", heap}});
        // Printed and flushed before the heap check, so the page that fails still has its line,
        // even when the output goes to a pipe.
        fmt::print("{}\n", line.dump());
        std::fflush(stdout);

        // Pages 1 and 2 each set the mark to their own heap and so cannot fail. From page 3 on the
        // mark stays: 40000 KiB after page 2 allows up to 48192.
        if (page <= kWarmPage) warmHeap = heap;
        if (heap > warmHeap + kMostHeapGrowthKib)
            throw Failure(fmt::format("the heap has grown from {} KiB", warmHeap));
        // With the default of 8 this happens after pages 8, 16 and so on.
        if (page % plan.restartEvery == 0) playtest::checkSaveSurvives(game, [&game] { game.restart(); });
    }
}

}  // namespace road
