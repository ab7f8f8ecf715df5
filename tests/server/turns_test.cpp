#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <utility>

#include "server/storage/turns.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Whoever waits for a turn, in the order in which they came.
struct Queue {
    /// Comes after those before it, and takes its turn when it is given.
    void add(const std::string& client) {
        const std::size_t before = arrived;
        waiting.emplace_back([this, client] {
            ++arrived;
            const FairTurns::Turn turn(turns, client);
            const std::scoped_lock lock(orderLock);
            order.push_back(client);
        });
        while (arrived == before) std::this_thread::yield();
        std::this_thread::sleep_for(20ms);  // Until it waits.
    }

    FairTurns turns;
    std::atomic<std::size_t> arrived = 0;
    std::mutex orderLock;
    std::vector<std::string> order;
    std::vector<std::jthread> waiting;
};

TEST(FairTurns, TheClientThatHadTheTurnLeastLatelyGoesNextHoweverLongOthersHaveWaited) {
    Queue queue;
    for (const auto& [client, held] : {std::pair{"heavy", 50ms}, std::pair{"seldom", 1ms}}) {
        const FairTurns::Turn turn(queue.turns, client);
        std::this_thread::sleep_for(held);
    }
    {
        const FairTurns::Turn held(queue.turns, "heavy");
        queue.add("heavy");
        queue.add("heavy");
        queue.add("seldom");
        queue.add("new");
    }
    queue.waiting.clear();
    EXPECT_THAT(queue.order, testing::ElementsAre("new", "seldom", "heavy", "heavy"));
}

}  // namespace
}  // namespace server
