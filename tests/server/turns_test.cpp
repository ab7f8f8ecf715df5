/*
 * Checks in which order FairTurns serves waiting clients, with real threads and real time. A test
 * first gives clients a past with use(), then holds the turn itself while Queue::add lines up one
 * thread after another. Letting go of the turn starts them, and `order` records who got it when.
 */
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
        // `arrived` rises just before the thread asks for its turn, so the pause gives it time to
        // get in line.
        std::this_thread::sleep_for(20ms);  // Until it waits.
    }

    FairTurns turns;
    std::atomic<std::size_t> arrived = 0;
    std::mutex orderLock;
    std::vector<std::string> order;
    // Declared last, so that its threads are joined before the members they use are destroyed.
    std::vector<std::jthread> waiting;
};

/// Has had the turn that long.
void use(FairTurns& turns, const std::string& client, std::chrono::milliseconds time) {
    const FairTurns::Turn turn(turns, client);
    std::this_thread::sleep_for(time);
}

TEST(FairTurns, TheClientThatHadTheTurnLeastLatelyGoesNextUnlessAnotherHasWaitedLongerThanItHadIt) {
    {
        Queue queue;
        use(queue.turns, "heavy", 400ms);
        use(queue.turns, "seldom", 1ms);
        {
            const FairTurns::Turn held(queue.turns, "heavy");
            queue.add("heavy");
            queue.add("heavy");
            queue.add("seldom");
            queue.add("new");
        }
        // Joins the threads, after which `order` can be read without its lock. Inside the block
        // above this would hang, as the turn would still be held.
        queue.waiting.clear();
        // "heavy" has waited some 80 ms at most, far less than the 400 ms it had.
        EXPECT_THAT(queue.order, testing::ElementsAre("seldom", "new", "heavy", "heavy"));
    }
    {
        Queue queue;
        use(queue.turns, "heavy", 10ms);
        {
            const FairTurns::Turn held(queue.turns, "other");
            queue.add("heavy");
            std::this_thread::sleep_for(100ms);
            queue.add("new");
        }
        queue.waiting.clear();
        // Here "heavy" has waited over 100 ms against the 10 ms it had.
        EXPECT_THAT(queue.order, testing::ElementsAre("heavy", "new"));
    }
}

}  // namespace
}  // namespace server
