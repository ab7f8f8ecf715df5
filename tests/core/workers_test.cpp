/*
 * Checks the hand-over between worker threads and their owner. A posted job runs on a worker and
 * returns a Finish, which runs later inside collect() on the thread that calls it. That is why the
 * tests let a Finish touch plain variables, while what the jobs themselves write is atomic.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/workers.h"

namespace core {
namespace {

void collectUntilIdle(Workers& workers) {
    // The deadline turns a job that hangs into failed expectations instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!workers.isIdle() && std::chrono::steady_clock::now() < deadline) {
        workers.collect();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Workers, RunJobsAsideAndWhatTheyHandBackOnlyInCollect) {
    Workers workers(2);
    std::vector<int> finished;
    std::atomic<int> ranAside = 0;
    std::promise<void> mayEnd;
    // Holds back all six jobs, so that the first collect() surely finds none finished.
    const std::shared_future<void> ended = mayEnd.get_future().share();
    for (int job = 0; job < 6; ++job) {
        // `caller` is initialised while posting, so it names the test's thread and not the worker.
        workers.post([&, job, caller = std::this_thread::get_id()]() -> Workers::Finish {
            ended.wait();
            if (std::this_thread::get_id() != caller) ++ranAside;
            return [&finished, job] { finished.push_back(job); };
        });
    }
    workers.collect();
    EXPECT_FALSE(workers.isIdle());
    EXPECT_TRUE(finished.empty());
    mayEnd.set_value();
    collectUntilIdle(workers);
    EXPECT_EQ(ranAside, 6);
    EXPECT_THAT(finished, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(Workers, AThrownJobThrowsFromCollectAndTheRestComeNextTime) {
    Workers workers(1);
    int finished = 0;
    // The single worker takes the jobs in order, so the error must come out of collect() before
    // the second job's Finish has run.
    workers.post([]() -> Workers::Finish { throw std::runtime_error("bad"); });
    workers.post([&finished]() -> Workers::Finish { return [&finished] { ++finished; }; });
    while (finished == 0) {
        try {
            workers.collect();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "bad");
            EXPECT_EQ(finished, 0);
        }
    }
    EXPECT_EQ(finished, 1);
}

TEST(Workers, EndWithTheirOwnerAfterTheRunningJobsAndDropTheRest) {
    std::atomic<bool> hasEnded = false;
    std::atomic<int> started = 0;
    bool finished = false;
    {
        Workers workers(1);
        std::promise<void> running;
        workers.post([&]() -> Workers::Finish {
            running.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            hasEnded = true;
            return [&finished] { finished = true; };
        });
        for (int job = 0; job < 100; ++job) {
            workers.post([&started]() -> Workers::Finish {
                ++started;
                return {};
            });
        }
        // Without this wait the owner could be destroyed before the first job had begun, and that
        // job might be dropped like the rest.
        running.get_future().wait();
    }
    EXPECT_TRUE(hasEnded) << "a thread outlived its owner";
    EXPECT_EQ(started, 0) << "jobs that had not started ran during the stop";
    // The job ended, but nobody called collect() after it, so its Finish is discarded.
    EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace core
