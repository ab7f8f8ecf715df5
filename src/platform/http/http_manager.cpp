#include "platform/http/http_manager.h"

#include <chrono>
#include <thread>

namespace platform {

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
