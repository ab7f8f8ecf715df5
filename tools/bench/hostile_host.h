#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// An answer as it goes on the wire.
struct WireAnswer {
    /// Lines such as "Transfer-Encoding: gzip, chunked", each ending in CRLF. Without a Transfer-Encoding line the body
    /// goes with its Content-Length.
    std::string headers;
    /// Sent as it stands, so chunked if the headers say so.
    std::string body;
    /// Whether the body is sent again and again until the game hangs up.
    bool isEndless = false;
    /// Interim heads sent before the answer's own, such as "HTTP/1.1 100 Continue" again and again.
    std::string interim;
};

/// Shapes of answer that no sound server sends, each as long as the longest answer that the game takes.
namespace shape {
/// A flat list `[0,0,…]` of at most `bytes`.
WireAnswer flatList(std::size_t bytes);
/// The same, made up to exactly `bytes` with spaces after it.
WireAnswer flatListOf(std::size_t bytes);
/// A chunked list that never ends.
WireAnswer endlessChunks();
/// `[[[…]]]` of that depth.
WireAnswer nestedLists(std::size_t depth);
/// Zeros gzipped into at least `bytes`, under a transfer coding of gzip that the game never asked for.
WireAnswer gzipTransfer(std::size_t bytes);
/// A short list behind `bytes` of "HTTP/1.1 100 Continue" heads.
WireAnswer interimFlood(std::size_t bytes);
}  // namespace shape

/// A server on loopback that writes its answers byte by byte as they are given, so that it can send what an HTTP
/// library would not: codings that nobody asked for, or a body of any shape. It answers each request by the last part
/// of its path, or with its answer for every path.
class HostileHost {
public:
    HostileHost();
    ~HostileHost();
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;

    /// Ends in "/".
    const std::string& url() const { return _url; }
    /// For requests whose path ends in `name`; "*" for every other one. Without an answer a request gets 404.
    void serve(const std::string& name, WireAnswer answer);
    void clear();
    /// The last part of the path of each request so far, in order.
    std::vector<std::string> requested();

private:
    void accept();
    void answer(int connection);

    int _socket = -1;
    std::string _url;
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const WireAnswer>> _answers;
    std::vector<std::string> _requested;
    std::atomic<bool> _isStopping = false;
    std::vector<std::jthread> _connections;
    std::jthread _acceptor;
};

}  // namespace bench
