#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/shared_server.h"

namespace harness {

/// The longest answer that the real server sends an endpoint: every list at its most, every stored text at its longest
/// and at its dearest characters, every number at its most digits.
struct LongestAnswer {
    std::string_view endpoint;
    /// Laid over the shipped settings, besides the largest friend limit.
    std::string settings;
    /// Fills a server made with serverSettings(), and gives its answer.
    std::function<std::string(SharedServer& server)> build;

    std::string serverSettings() const;
};

/// One for each endpoint of core::kEndpoints.
std::vector<LongestAnswer> longestAnswers();

}  // namespace harness
