#pragma once

#include <cstddef>
#include <memory>

#include "core/clock.h"
#include "platform/http/http_manager.h"

namespace platform {

struct HttpLimits {
    core::Milliseconds connectTimeout = 10'000;
    /// For a whole post. A download may take as long as it likes, provided it never stalls.
    core::Milliseconds postTimeout = 20'000;
    core::Seconds stallTimeout = 30;
    std::size_t maxDownloadBytes = 256 << 20;
};

/// HTTP over the real network. Fetches only http and https URLs, also when redirected, and checks certificates.
std::unique_ptr<HttpManager> makeCurlHttp(HttpLimits limits = {});

}  // namespace platform
