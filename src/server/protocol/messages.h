#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/server_limits.h"

namespace server {

/// Far above the largest honest request, which is a finished game's cloud copy.
inline constexpr std::size_t kLargestBody = core::kLargestRequest;

/// HTTP's.
enum class Status { ok = 200, badRequest = 400, forbidden = 403, notFound = 404, tooLarge = 413, failed = 500 };

struct Request {
    enum class Method { post, get };

    Method method = Method::post;
    /// From the first "/" on, without a query.
    std::string_view path;
    std::string_view body;
    /// Where the caller reached this server, such as "127.0.0.1:8420".
    std::string_view host;
};

struct Reply {
    Status status = Status::ok;
    /// The answer, or one line on what was wrong.
    std::string body;
};

/// Ends a request with an error, and undoes what it has changed. The reason is logged, so it never quotes the request.
struct Refusal : std::runtime_error {
    Refusal(Status code, const std::string& reason) : runtime_error(reason), status(code) {}

    Status status;
};

}  // namespace server
