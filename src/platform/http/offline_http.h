/*
 * Answers each request with the offline failure: start() queues the answer and pumpTransfers()
 * delivers it, so the manager counts as idle only once the queue has been drained.
 */
#pragma once

#include "platform/callback_queue.h"
#include "platform/http/http_manager.h"

namespace platform {

/// A device without a network: every request fails.
class OfflineHttp final : public HttpManager {
public:
    void start(HttpRequest, ReplyHandler onReply) override {
        _replies.post([onReply = std::move(onReply)] { onReply(HttpReply::offline()); });
    }
    bool isNetworkAvailable() const override { return false; }

private:
    void pumpTransfers() override { _replies.drain(); }
    bool transfersAreIdle() const override { return _replies.isEmpty(); }

    CallbackQueue _replies;
};

}  // namespace platform
