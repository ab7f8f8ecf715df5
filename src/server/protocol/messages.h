#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/server_limits.h"

namespace server {

/// Far above the largest honest request, which is a finished game's cloud copy.
inline constexpr std::size_t kLargestBody = core::kLargestRequest;

/// HTTP's.
enum class Status {
    ok = 200,
    badRequest = 400,
    forbidden = 403,
    notFound = 404,
    tooLarge = 413,
    failed = 500,
    busy = 503,
};

struct Request {
    enum class Method { post, get };

    Method method = Method::post;
    /// From the first "/" on, without a query.
    std::string_view path;
    std::string_view body;
    /// Where the caller reached this server, such as "127.0.0.1:8420".
    std::string_view host;
    /// Who sent it, as far as the server can tell one client from another; empty where it can't.
    std::string_view client;
    /// Called once before the answer to a post is made, with the most that the answer can hold: as its turn at the
    /// database begins, or else as the answer is made. False refuses the post as busy, and nothing of it is stored.
    std::function<bool(std::size_t)> hasRoom;
};

/// A regular file open for reading, sent a piece at a time so that none of it is held. Closed when dropped.
class SentFile {
public:
    /// Null if there is no regular file to read.
    static std::shared_ptr<const SentFile> open(const std::filesystem::path& path);
    SentFile(int descriptor, std::uint64_t size) : _descriptor(descriptor), _size(size) {}
    SentFile(const SentFile&) = delete;
    SentFile& operator=(const SentFile&) = delete;
    ~SentFile();

    /// As the file was when it was opened. One that has shrunk since ends the answer early.
    std::uint64_t size() const { return _size; }
    /// Copies what stands at `offset`, up to `most` bytes; fewer only at the end or on a failure.
    std::size_t read(std::uint64_t offset, char* into, std::size_t most) const;
    /// For callers without a socket, which take the answer whole.
    std::optional<std::string> readWhole() const;

private:
    int _descriptor;
    std::uint64_t _size;
};

struct Reply {
    Status status = Status::ok;
    /// The answer, or one line on what was wrong.
    std::string body;
    /// Sent instead of the body, if set.
    std::shared_ptr<const SentFile> file = nullptr;
};

/// Ends a request with an error, and undoes what it has changed. The reason is logged, so it never quotes the request.
struct Refusal : std::runtime_error {
    Refusal(Status code, const std::string& reason) : runtime_error(reason), status(code) {}

    Status status;
};

}  // namespace server
