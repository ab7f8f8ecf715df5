#pragma once

#include <string_view>

namespace platform {

/// Whether `url` is of the only kinds that the game fetches, http and https.
constexpr bool isWebUrl(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && url.find('\0') == url.npos;
}

}  // namespace platform
