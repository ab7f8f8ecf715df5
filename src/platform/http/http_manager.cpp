#include "platform/http/http_manager.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

HttpManager::~HttpManager() = default;

void HttpManager::runAside(Work work, ReplyHandler onDone) {
    _aside.push_back({std::async(std::launch::async, std::move(work)), std::move(onDone)});
}

void HttpManager::pump() {
    pumpTransfers();
    // One at a time, since a handler may set more work aside, and if it throws, the others wait for the next pump.
    const auto hasEnded = [](const Aside& aside) {
        return aside.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    for (auto ended = std::ranges::find_if(_aside, hasEnded); ended != _aside.end();
         ended = std::ranges::find_if(_aside, hasEnded)) {
        Aside aside = std::move(*ended);
        _aside.erase(ended);
        aside.onDone(aside.result.get());
    }
}

bool HttpManager::isIdle() const {
    return _aside.empty() && transfersAreIdle();
}

bool pumpUntilIdle(HttpManager& http, core::Milliseconds patience) {
    const core::SystemClock clock;
    const core::Milliseconds deadline = clock.millis() + patience;
    for (http.pump(); !http.isIdle(); http.pump()) {
        if (clock.millis() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform
