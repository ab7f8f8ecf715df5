#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace core {

/// A few threads of the game's own, for work that must not hold a frame. A job runs on whichever thread is free, in
/// the order posted; what it hands back runs on the thread that calls collect(), so that only that thread touches the
/// game. The threads end with this object, before the program does.
class Workers {
public:
    /// What a job hands back to be run by collect().
    using Finish = std::function<void()>;
    using Job = std::function<Finish()>;

    explicit Workers(std::size_t threads);
    /// Drops the jobs that have not started and what the ended ones handed back, waits for those that run, and ends
    /// every thread.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Runs `job` on one of the threads. A job that hands back nothing is done once it returns.
    void post(Job job);
    /// Runs, one at a time, what the jobs that had ended by this call handed back. If one throws, the others wait for
    /// the next call. Never waits for a job.
    void collect();
    /// Whether no job waits, runs, or has handed back what collect() has not run yet.
    bool isIdle() const;

private:
    void run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _waiting;
    std::deque<Finish> _ended;
    std::size_t _running = 0;
    bool _isStopping = false;
    std::vector<std::jthread> _threads;
};

}  // namespace core
