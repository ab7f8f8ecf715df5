#include "core/workers.h"

#include <exception>
#include <utility>

namespace core {

Workers::Workers(std::size_t threads) {
    _threads.reserve(threads);
    for (std::size_t count = 0; count < threads; ++count) _threads.emplace_back([this] { run(); });
}

Workers::~Workers() {
    std::deque<Job> dropped;
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
        dropped.swap(_waiting);
    }
    _wake.notify_all();
    _threads.clear();
}

void Workers::post(Job job) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(job));
    }
    _wake.notify_one();
}

void Workers::collect() {
    // Only what had ended by now: what runs meanwhile, perhaps set going by one of these, waits for the next call.
    std::size_t count = 0;
    {
        const std::scoped_lock lock(_mutex);
        count = _ended.size();
    }
    for (; count > 0; --count) {
        Finish finish;
        {
            const std::scoped_lock lock(_mutex);
            finish = std::move(_ended.front());
            _ended.pop_front();
        }
        finish();
    }
}

bool Workers::isIdle() const {
    const std::scoped_lock lock(_mutex);
    return _waiting.empty() && _running == 0 && _ended.empty();
}

void Workers::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
        if (_isStopping) return;
        Job job = std::move(_waiting.front());
        _waiting.pop_front();
        ++_running;
        lock.unlock();
        Finish finish;
        try {
            finish = job();
        } catch (...) {
            // Thrown where the game would have met it, had the job run there.
            finish = [error = std::current_exception()] { std::rethrow_exception(error); };
        }
        // The job and all it holds go here, where freeing them takes no frame's time.
        job = {};
        lock.lock();
        --_running;
        if (finish) _ended.push_back(std::move(finish));
    }
}

}  // namespace core
