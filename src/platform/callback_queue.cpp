/*
 * Takes each callback off the queue before running it, so neither a throw nor a nested drain
 * repeats it.
 */
#include "platform/callback_queue.h"

namespace platform {

void CallbackQueue::drain() {
    for (std::size_t left = _callbacks.size(); left > 0 && !_callbacks.empty(); --left) {
        const std::function<void()> callback = std::move(_callbacks.front());
        _callbacks.pop_front();
        callback();
    }
}

}  // namespace platform
