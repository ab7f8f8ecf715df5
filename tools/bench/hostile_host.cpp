/*
 * Speaks just enough HTTP/1.1 over raw loopback sockets to send answers built beforehand by the
 * shape functions. The constructor listens and starts a thread in accept(), which hands each
 * connection to a thread of its own in answer(); that reads one request, looks up its answer by
 * name, writes it and closes. _mutex guards the answers and the list of requests, which the
 * caller's thread shares with the connections. Setting _isStopping ends the loops of all these
 * threads.
 */
#include "bench/hostile_host.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace {

constexpr std::size_t kChunkBytes = 64 << 10;
constexpr std::size_t kMostRequestBytes = 4 << 20;
// The longest that one poll sleeps before its loop looks at _isStopping again.
constexpr int kWaitMillis = 200;

// Each chunk is its length in hex, CRLF, the bytes and CRLF: 100,000 bytes go as chunks of 10000
// and 86a0, then the closing chunk of length 0. The 16 bytes reserved per chunk cover this
// framing, which takes at most 9.
std::string chunked(std::string_view body) {
    std::string wire;
    wire.reserve(body.size() + body.size() / kChunkBytes * 16 + 16);
    for (std::size_t at = 0; at < body.size(); at += kChunkBytes) {
        const std::string_view chunk = body.substr(at, kChunkBytes);
        wire += fmt::format("{:x}\r\n", chunk.size());
        wire += chunk;
        wire += "\r\n";
    }
    return wire + "0\r\n\r\n";
}

/// The length that a request's headers announce for its body.
std::size_t announcedLength(std::string_view head) {
    // The CRLF in front ties the match to the start of a line, so that a header whose name merely
    // ends in content-length is passed over. Without a match the body counts as empty.
    constexpr std::string_view kName = "\r\ncontent-length:";
    std::string lower(head);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::size_t at = lower.find(kName);
    if (at == lower.npos) return 0;
    return std::strtoull(lower.c_str() + at + kName.size(), nullptr, 10);
}

}  // namespace

namespace shape {

WireAnswer flatList(std::size_t bytes) {
    std::string body = "[0";
    // The text takes 2 * items + 1 bytes: for 10 bytes, items is 4 and the list is [0,0,0,0], 9
    // bytes long. `bytes` must not be 0, or the subtraction wraps round.
    const std::size_t items = (bytes - 1) / 2;
    body.reserve(2 * items + 1);
    for (std::size_t item = 1; item < items; ++item) body += ",0";
    return {.body = body + ']'};
}

WireAnswer flatListOf(std::size_t bytes) {
    // The shortest list, [0], takes three bytes, so a smaller `bytes` is raised for flatList() and
    // the resize then cuts the text to length.
    WireAnswer answer = flatList(std::max<std::size_t>(bytes, 3));
    answer.body.resize(bytes, ' ');
    return answer;
}

WireAnswer endlessChunks() {
    std::string zeros(kChunkBytes, '0');
    // The chunk reads 0,0,…0, and, its length being even, ends in a comma, so that copies of it
    // join into one list. The opening bracket is sent once by answer(), and no closing chunk ever
    // follows.
    for (std::size_t at = 1; at < zeros.size(); at += 2) zeros[at] = ',';
    return {.headers = "Transfer-Encoding: chunked\r\n",
            .body = fmt::format("{:x}\r\n{}\r\n", zeros.size(), zeros),
            .isEndless = true};
}

WireAnswer nestedLists(std::size_t depth) {
    return {.body = std::string(depth, '[') + std::string(depth, ']')};
}

WireAnswer gzipTransfer(std::size_t bytes) {
    z_stream stream{};
    // 31: a gzip header and trailer.
    deflateInit2(&stream, 1, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '\0');
    // The spare MiB takes what the last round writes beyond `bytes`, and the end of the stream.
    std::string zipped(bytes + (1 << 20), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(zipped.data());
    stream.avail_out = static_cast<uInt>(zipped.size());
    while (stream.total_out < bytes) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(zeros.size());
        deflate(&stream, Z_NO_FLUSH);
    }
    // Writes out what deflate still holds, and the trailer, so total_out is the full length only
    // after this.
    deflate(&stream, Z_FINISH);
    zipped.resize(stream.total_out);
    deflateEnd(&stream);
    return {.headers = "Transfer-Encoding: gzip, chunked\r\n", .body = chunked(zipped)};
}

WireAnswer interimFlood(std::size_t bytes) {
    constexpr std::string_view kHead = "HTTP/1.1 100 Continue\r\n\r\n";
    std::string heads;
    // Only whole heads are added, so the flood may run over: a head has 25 bytes, and 60 asked for
    // become 75.
    heads.reserve(bytes + kHead.size());
    while (heads.size() < bytes) heads += kHead;
    return {.body = "[0]", .interim = std::move(heads)};
}

}  // namespace shape

HostileHost::HostileHost() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    // Port 0 lets the system choose a free port, which getsockname() then reads back into
    // `address` for the URL.
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_socket, 64) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the hostile host could not listen");
    }
    _url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    _acceptor = std::jthread([this] { accept(); });
}

HostileHost::~HostileHost() {
    // The order matters. The flag lets the loops end; assigning an empty thread joins the
    // acceptor, after which nothing adds to _connections; clearing that joins each connection. The
    // socket is closed last, since the acceptor polls it.
    _isStopping = true;
    _acceptor = {};
    _connections.clear();
    close(_socket);
}

void HostileHost::serve(const std::string& name, WireAnswer answer) {
    const std::scoped_lock lock(_mutex);
    // Shared, so that a connection already sending the former answer keeps it alive when it is
    // replaced or cleared.
    _answers[name] = std::make_shared<const WireAnswer>(std::move(answer));
}

void HostileHost::clear() {
    const std::scoped_lock lock(_mutex);
    _answers.clear();
}

std::vector<std::string> HostileHost::requested() {
    const std::scoped_lock lock(_mutex);
    return _requested;
}

void HostileHost::accept() {
    while (!_isStopping) {
        pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
        // A timeout and a failed poll both lead back to the check of _isStopping.
        if (poll(&waiting, 1, kWaitMillis) <= 0) continue;
        const int connection = ::accept(_socket, nullptr, nullptr);
        if (connection >= 0) _connections.emplace_back([this, connection] { answer(connection); });
    }
}

void HostileHost::answer(int connection) {
    // True once some bytes have been appended; false if the peer has closed, the read failed or
    // the host is stopping.
    const auto receive = [&](std::string& into) {
        char buffer[1 << 16];
        while (!_isStopping) {
            pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, kWaitMillis) <= 0) continue;
            const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) return false;
            into.append(buffer, static_cast<std::size_t>(count));
            return true;
        }
        return false;
    };
    /// False once the game has hung up.
    const auto sendAll = [&](std::string_view bytes) {
        while (!bytes.empty() && !_isStopping) {
            pollfd waiting{.fd = connection, .events = POLLOUT, .revents = 0};
            if (poll(&waiting, 1, kWaitMillis) <= 0) continue;
            // Without MSG_NOSIGNAL, writing to a connection that the game has closed would raise
            // SIGPIPE, which by default ends the process.
            const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count < 0 && errno != EAGAIN && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return bytes.empty();
    };

    std::string request;
    std::size_t headEnd = request.npos;
    while ((headEnd = request.find("\r\n\r\n")) == request.npos && request.size() < kMostRequestBytes) {
        if (!receive(request)) return void(close(connection));
    }
    // The 4 is the blank line: a head ending at 100 with a body of 20 makes 124. The body is read
    // though nothing uses it, because closing a socket with unread input can reset the connection
    // and lose the answer.
    const std::size_t wanted = headEnd + 4 + announcedLength(std::string_view(request).substr(0, headEnd + 2));
    while (request.size() < wanted && request.size() < kMostRequestBytes) {
        if (!receive(request)) return void(close(connection));
    }
    // Cuts at the second space: "POST /a/p.php HTTP/1.1" leaves "POST /a/p.php", and the part
    // after the last slash is the name, with any query still on it.
    const std::string path = request.substr(0, request.find(' ', request.find(' ') + 1));
    const std::string name = path.substr(path.rfind('/') + 1);
    std::shared_ptr<const WireAnswer> found;
    {
        // Held for the lookup alone, so that a long send never blocks serve() or requested().
        const std::scoped_lock lock(_mutex);
        _requested.push_back(name);
        auto entry = _answers.find(name);
        if (entry == _answers.end()) entry = _answers.find("*");
        if (entry != _answers.end()) found = entry->second;
    }
    if (!found) {
        sendAll("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else {
        // A body with a transfer coding marks its own end, and HTTP forbids a Content-Length
        // beside it.
        const bool isChunked = found->headers.find("Transfer-Encoding:") != std::string::npos;
        const std::string length = isChunked ? "" : fmt::format("Content-Length: {}\r\n", found->body.size());
        if (!found->interim.empty() && !sendAll(found->interim)) return void(close(connection));
        sendAll(fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n{}{}\r\n",
                            found->headers, length));
        if (found->isEndless) sendAll("1\r\n[\r\n");
        // An ordinary body goes out once; an endless one repeats until a send fails or the host
        // stops.
        do {
            if (!sendAll(found->body)) break;
        } while (found->isEndless && !_isStopping);
    }
    shutdown(connection, SHUT_WR);
    close(connection);
}

}  // namespace bench
