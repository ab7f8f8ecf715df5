#pragma once

#include <cstddef>
#include <memory>

#include "core/clock.h"
#include "platform/http/http_manager.h"

namespace platform {

struct HttpLimits {
    core::Milliseconds connectTimeout = 10'000;
    /// For a whole post, and for a download on top of the time that its bound takes at the slowest rate below.
    core::Milliseconds postTimeout = 20'000;
    /// A megabit a second: a 256 MiB download has about 35 minutes, a picture of 1 MiB half a minute.
    std::size_t slowestBytesPerSecond = 128 << 10;
    core::Seconds stallTimeout = 30;
    std::size_t maxDownloadBytes = 256 << 20;
};

/// HTTP over the real network. Fetches only http and https URLs, also when redirected, and checks certificates. The
/// transfers move on a thread of their own; every one of them has a deadline.
std::unique_ptr<HttpManager> makeCurlHttp(HttpLimits limits = {});

}  // namespace platform
