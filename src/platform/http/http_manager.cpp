/*
 * Holds requests back behind disk writes, and brings the answers of transfers and worker threads
 * to the caller through pump(). While a write queue is set, send() only stores a request, and a
 * later pump() passes it to start() once the writes before it have ended; without a queue, start()
 * gets it at once. Subclasses supply the transfers themselves.
 */
#include "platform/http/http_manager.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/files/write_queue.h"

namespace platform {

HttpManager::~HttpManager() = default;

void HttpManager::send(HttpRequest request, ReplyHandler onReply) {
    if (!_writes) return start(std::move(request), std::move(onReply));
    _held.push_back({std::move(request), std::move(onReply), std::nullopt});
}

void HttpManager::holdFor(const WriteQueue* writes) {
    _writes = nullptr;
    for (; !_held.empty(); _held.pop_front()) start(std::move(_held.front().request), std::move(_held.front().onReply));
    _writes = writes;
}

void HttpManager::releaseHeld() {
    if (_held.empty()) return;
    // Every change that a request can rely on was made before this pump, and its write posted by then.
    const std::uint64_t posted = _writes->posted();
    const std::uint64_t written = _writes->written();
    // A request keeps the mark of the first pump that saw it, so later writes don't delay it:
    // marked 7 while 5 are written, it goes out once 7 are, even if 9 are posted by then.
    for (Held& held : _held) held.after = held.after.value_or(posted);
    for (; !_held.empty() && *_held.front().after <= written; _held.pop_front()) {
        start(std::move(_held.front().request), std::move(_held.front().onReply));
    }
}

void HttpManager::runAside(Work work, ReplyHandler onDone) {
    _workers.post([work = std::move(work), onDone = std::move(onDone)]() mutable -> core::Workers::Finish {
        // The worker runs work() while it builds this closure; onDone waits until the closure
        // itself is called.
        return [onDone = std::move(onDone), reply = work()]() mutable { onDone(std::move(reply)); };
    });
}

void HttpManager::pump() {
    if (_writes) releaseHeld();
    pumpTransfers();
    _workers.collect();
}

bool HttpManager::isIdle() const {
    return _workers.isIdle() && _held.empty() && transfersAreIdle();
}

HttpReply handOverBody(const HttpRequest& request, HttpReply reply) {
    if (reply.errorCode != 0 || !request.onBody) return reply;
    if (!request.onBody(reply.response))
        return HttpReply::failure(http_error::notSaved, "the answer could not be saved");
    reply.response.clear();
    return reply;
}

bool pumpUntilIdle(HttpManager& http, core::Milliseconds patience) {
    const core::SystemClock clock;
    const core::Milliseconds deadline = clock.millis() + patience;
    // Pumps once even with no patience left.
    for (http.pump(); !http.isIdle(); http.pump()) {
        if (clock.millis() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform
