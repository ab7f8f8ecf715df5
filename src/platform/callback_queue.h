#pragma once

#include <deque>
#include <functional>

namespace platform {

/// Holds the callbacks of asynchronous work until the main loop runs them, between two frames.
class CallbackQueue {
public:
    void post(std::function<void()> callback) { _callbacks.push_back(std::move(callback)); }
    /// Runs what was posted before this call. If a callback throws, those behind it wait for the next call.
    void drain();
    /// Hands all that was posted here over to `other`, behind what it holds.
    void moveInto(CallbackQueue& other) {
        for (; !_callbacks.empty(); _callbacks.pop_front()) other.post(std::move(_callbacks.front()));
    }
    bool isEmpty() const { return _callbacks.empty(); }

private:
    std::deque<std::function<void()>> _callbacks;
};

}  // namespace platform
