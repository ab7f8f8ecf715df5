#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "core/workers.h"

namespace platform {

class WriteQueue;

/// Failures on this side. A server's refusal has its HTTP status as its code.
namespace http_error {
inline constexpr int offline = -1;
inline constexpr int transferFailed = -2;
inline constexpr int badContent = -3;
inline constexpr int notSaved = -4;
}  // namespace http_error

struct HttpRequest {
    enum class Method { post, get };

    Method method = Method::post;
    std::string url;
    std::string post;
    std::vector<std::string> headers;
    /// Told the bytes received so far.
    std::function<void(std::int64_t bytes)> onProgress;
    /// When set, the body is handed here piece by piece as it comes, instead of being gathered in the reply, whose
    /// `response` stays empty. It runs where the transfer moves, away from the main thread, and may reach nothing that
    /// the main thread can change. False fails the request as `http_error::notSaved`.
    std::function<bool(std::string_view piece)> onBody;
    /// A longer answer fails as soon as it passes this, so that it is never held whole. A post to a server gives the
    /// longest answer of its endpoint (frame::Command); without one, the longest download is the bound.
    std::optional<std::size_t> maxBytes;
};

/// The envelope of every answer.
struct HttpReply {
    /// 0 when `response` holds the answer.
    int errorCode = 0;
    std::string errorMessage;
    std::string response;
    /// The answer read as JSON, by work aside that was asked to read it.
    core::JsonReader document;

    static HttpReply success(std::string response = {}) { return {.response = std::move(response)}; }
    static HttpReply failure(int code, std::string message) { return {code, std::move(message)}; }
    static HttpReply offline() { return failure(http_error::offline, "network not available"); }
};

/// Asynchronous HTTP. Every request is answered exactly once, from pump() and never from inside send().
class HttpManager {
public:
    using ReplyHandler = std::function<void(HttpReply reply)>;
    /// Work whose cost grows with an answer, such as checking the digest of a download.
    using Work = std::function<HttpReply()>;

    /// Waits for the work aside that is still running, and drops its answers.
    virtual ~HttpManager();

    void send(HttpRequest request, ReplyHandler onReply);
    /// From now on a request goes out only once every write that `writes` was given before the next pump has ended,
    /// so that no server hears of a change that the disk does not hold yet. Requests that wait go out in the order
    /// sent. Without a queue, each goes out at once.
    void holdFor(const WriteQueue* writes);
    /// Runs `work` where no frame waits for it, and hands what it gives to `onDone` as an answer: here on one of this
    /// manager's worker threads, with the answer from pump(). `work` must reach nothing that the main thread can change
    /// or destroy meanwhile.
    virtual void runAside(Work work, ReplyHandler onDone);
    /// Moves the transfers on and calls the handlers of those that ended, and of the work aside that ended. Never
    /// blocks.
    void pump();
    /// Whether every request has been answered, and all work aside handed over.
    bool isIdle() const;
    virtual bool isNetworkAvailable() const = 0;

private:
    struct Held {
        HttpRequest request;
        ReplyHandler onReply;
        /// The last write that must have ended first, once a pump has seen the request.
        std::optional<std::uint64_t> after;
    };

    /// Sends `request`, whose answer comes from pumpTransfers().
    virtual void start(HttpRequest request, ReplyHandler onReply) = 0;
    void releaseHeld();
    virtual void pumpTransfers() = 0;
    virtual bool transfersAreIdle() const = 0;

    /// Parsing, checking and writing what came; two, so that a long check holds up no answer behind it.
    core::Workers _workers{2};
    const WriteQueue* _writes = nullptr;
    std::deque<Held> _held;
};

/// For a line that has a whole answer at once: hands its body to the request's `onBody`, if it has one.
HttpReply handOverBody(const HttpRequest& request, HttpReply reply);

/// Pumps until every request has been answered, or for at most `patience` of real time. False when that ran out.
bool pumpUntilIdle(HttpManager& http, core::Milliseconds patience);

}  // namespace platform
