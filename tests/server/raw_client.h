#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>

#include "serverrig/posts.h"

namespace server {

/// A client that sends what it likes when it likes, over a loopback connection of its own.
class RawClient {
public:
    /// From one of the loopback addresses, each of which the server takes for another client.
    explicit RawClient(int port, const char* from = "127.0.0.1", bool readsSlowly = false)
        : RawClient(port, from, readsSlowly, Opening::mustConnect) {}
    /// One of an attacker's many, whose line the server may refuse before it is open: a server that closes the
    /// connections of an address past its share does so as they come.
    static RawClient attempt(int port, const char* from) { return RawClient(port, from, false, Opening::mayFail); }
    bool isOpen() const { return _isOpen; }
    RawClient(RawClient&& other) noexcept
        : _socket(std::exchange(other._socket, -1)), _isOpen(std::exchange(other._isOpen, false)) {}
    ~RawClient() {
        if (_socket >= 0) close(_socket);
    }

    void send(std::string_view bytes) const { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void hangUp() const { shutdown(_socket, SHUT_RDWR); }
    /// Whether the server closes the connection within the time, having sent nothing more.
    bool isClosedWithin(std::chrono::milliseconds time) const {
        pollfd watched{.fd = _socket, .events = POLLIN};
        char byte = 0;
        return poll(&watched, 1, static_cast<int>(time.count())) == 1 && recv(_socket, &byte, 1, MSG_PEEK) <= 0;
    }
    /// What the server sends until it closes the connection, or until the time is up.
    std::string restWithin(std::chrono::milliseconds time) const {
        const auto end = std::chrono::steady_clock::now() + time;
        std::string received;
        char bytes[4096];
        pollfd watched{.fd = _socket, .events = POLLIN};
        for (auto left = time; left.count() > 0 && poll(&watched, 1, static_cast<int>(left.count())) == 1;) {
            const ssize_t size = recv(_socket, bytes, sizeof bytes, 0);
            if (size <= 0) return received;
            received.append(bytes, size);
            left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        }
        return received + "(still open)";
    }
    /// What the server has sent so far, up to `most` bytes, waiting for it no longer than the time.
    std::string some(std::size_t most, std::chrono::milliseconds time = std::chrono::seconds(2)) const {
        std::string received(most, '\0');
        pollfd watched{.fd = _socket, .events = POLLIN};
        if (poll(&watched, 1, static_cast<int>(time.count())) != 1) return {};
        const ssize_t size = recv(_socket, received.data(), most, 0);
        received.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        return received;
    }
    /// What the server sends until it closes the connection.
    std::string rest() const {
        std::string received;
        char bytes[4096];
        for (ssize_t size = 0; (size = recv(_socket, bytes, sizeof bytes, 0)) > 0;) received.append(bytes, size);
        return received;
    }

private:
    enum class Opening { mustConnect, mayFail };
    RawClient(int port, const char* from, bool readsSlowly, Opening opening)
        : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (readsSlowly) {
            // Takes little before it reads, as a slow link does.
            const int bytes = 4096;
            setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
        }
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        bind(_socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        _isOpen = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (!_isOpen && opening == Opening::mustConnect) ADD_FAILURE() << "no line from " << from;
    }

    int _socket;
    bool _isOpen = false;
};

/// The bytes of the post as a game sends it.
inline std::string postOf(const serverrig::Post& post) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: farm\r\nContent-Length: {}\r\n\r\n{}", post.path, post.body.size(),
                       post.body);
}

}  // namespace server
