#include "bench/server_attacks.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <utility>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// A connection that the server closed at once is not asked again sooner, so that refusals cost the benchmark little.
constexpr auto kLeastBetweenOpenings = 250ms;
/// How often a crowd looks at its connections when none of them is ready.
constexpr auto kTick = 50ms;

}  // namespace

in_addr loopbackAddress(int group, int member) {
    return {htonl((127U << 24) | (static_cast<unsigned>(group) << 8) | (1 + static_cast<unsigned>(member) % 254))};
}

in_addr spreadAddress(int block, int member) {
    const auto index = static_cast<unsigned>(member);
    return {htonl((127U << 24) | (static_cast<unsigned>(block) << 16) | (index / 254 % 256) << 8 | (1 + index % 254))};
}

std::string addressText(in_addr address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

long raiseOpenFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return static_cast<long>(files.rlim_cur);
}

int connectFrom(in_addr from, int port, bool isBlocking, int receiveBuffer) {
    const int line = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (isBlocking ? 0 : SOCK_NONBLOCK), 0);
    if (line < 0) return -1;
    // The port is picked at the connection, for this server alone, so that one address has them all for each server.
    const int on = 1;
    setsockopt(line, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    if (receiveBuffer > 0) setsockopt(line, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = from};
    const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(line, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
        (connect(line, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 || errno == EINPROGRESS))
        return line;
    close(line);
    return -1;
}

void abandon(int socket) {
    if (socket < 0) return;
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(socket);
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string receiveAll(int socket, std::size_t limit) {
    std::string answer;
    char buffer[64 << 10];
    while (answer.size() < limit) {
        const auto got = recv(socket, buffer, std::min(sizeof buffer, limit - answer.size()), 0);
        if (got <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer;
}

int statusOf(std::string_view answer) {
    constexpr std::string_view kStart = "HTTP/1.1 ";
    if (!answer.starts_with(kStart) || answer.size() < kStart.size() + 3) return 0;
    return std::atoi(std::string(answer.substr(kStart.size(), 3)).c_str());
}

std::string_view bodyOf(std::string_view answer) {
    const auto end = answer.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string_view() : answer.substr(end + 4);
}

std::string postHeaders(std::string_view path, std::size_t length) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n",
        path, length);
}

std::string httpRequest(std::string_view method, std::string_view path, std::string_view body) {
    if (method == "POST") return postHeaders(path, body.size()).append(body);
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", method, path);
}

namespace {

std::vector<in_addr> groupOf(int group, int addresses) {
    std::vector<in_addr> from;
    for (int member = 0; member < addresses; ++member) from.push_back(loopbackAddress(group, member));
    return from;
}

}  // namespace

Crowd::Crowd(int port, int group, int addresses, std::vector<Script> scripts, int count)
    : Crowd(port, groupOf(group, addresses), std::move(scripts), count) {}

Crowd::Crowd(int port, const std::vector<in_addr>& from, std::vector<Script> scripts, int count)
    : _port(port), _scripts(std::move(scripts)), _lines(static_cast<std::size_t>(count)) {
    const auto now = Timer::now();
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        Line& line = _lines[index];
        line.script = &_scripts[index % _scripts.size()];
        line.from = from[index % from.size()];
        open(line, now);
    }
    _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

Crowd::~Crowd() {
    _thread = {};
    for (const Line& line : _lines) abandon(line.socket);
}

void Crowd::open(Line& line, Timer::time_point now) {
    line.socket = connectFrom(line.from, _port, false, line.script->receiveBuffer);
    line.sent = 0;
    line.openedAt = now;
    // Each second a byte, or a read, at moments spread over the second.
    const auto spread = std::chrono::milliseconds(_opened % 1000);
    line.nextDrip = line.nextRead = now + spread;
    ++_opened;
}

void Crowd::renew(Line& line, Timer::time_point now) {
    abandon(std::exchange(line.socket, -1));
    if (now - line.openedAt >= kLeastBetweenOpenings) open(line, now);
}

void Crowd::advance(Line& line, short events, Timer::time_point now) {
    const Script& script = *line.script;
    if ((events & (POLLERR | POLLHUP | POLLRDHUP)) != 0) return renew(line, now);
    const std::size_t unheld = script.request.size() - script.heldBack;
    if ((events & POLLOUT) != 0 && line.sent < unheld) {
        const auto sent = send(line.socket, script.request.data() + line.sent, unheld - line.sent, MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN) return renew(line, now);
        line.sent += std::max<ssize_t>(sent, 0);
    }
    if (line.sent >= unheld && line.sent < script.request.size() && now >= line.nextDrip) {
        const auto step = static_cast<std::size_t>(static_cast<double>(line.sent) * script.growth);
        const std::size_t wanted = std::clamp<std::size_t>(step, 1, script.request.size() - line.sent);
        const auto sent = send(line.socket, script.request.data() + line.sent, wanted, MSG_NOSIGNAL);
        line.sent += static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
        line.nextDrip = now + 1s;
    }
    if (script.readPerSecond > 0 && (events & POLLIN) != 0 && now >= line.nextRead) {
        std::string buffer(static_cast<std::size_t>(script.readPerSecond), '\0');
        const auto got = recv(line.socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN)) return renew(line, now);
        line.nextRead = now + 1s;
    }
    if (script.patience.count() > 0 && now - line.openedAt >= script.patience) renew(line, now);
}

void Crowd::run(const std::stop_token& stop) {
    std::vector<pollfd> watched(_lines.size());
    while (!stop.stop_requested()) {
        auto now = Timer::now();
        for (std::size_t index = 0; index < _lines.size(); ++index) {
            const Line& line = _lines[index];
            short events = POLLRDHUP;
            if (line.sent < line.script->request.size() - line.script->heldBack) events |= POLLOUT;
            if (line.script->readPerSecond > 0 && now >= line.nextRead) events |= POLLIN;
            watched[index] = {.fd = line.socket, .events = events, .revents = 0};
        }
        poll(watched.data(), watched.size(), static_cast<int>(kTick.count()));
        now = Timer::now();
        for (std::size_t index = 0; index < _lines.size(); ++index) {
            Line& line = _lines[index];
            if (line.socket < 0) {
                if (now - line.openedAt >= kLeastBetweenOpenings) open(line, now);
            } else {
                advance(line, watched[index].revents, now);
            }
        }
    }
}

ConnectionFlood::ConnectionFlood(int port, int group, int perSecond, int held) : _port(port), _group(group) {
    constexpr int kThreads = 2;
    for (int thread = 0; thread < kThreads; ++thread) {
        _threads.emplace_back(
            [=, this](const std::stop_token& stop) { run(stop, thread * 127, perSecond / kThreads, held / kThreads); });
    }
}

void ConnectionFlood::run(const std::stop_token& stop, int member, int perSecond, int held) {
    std::deque<int> open;
    const auto interval = std::chrono::nanoseconds(1s) / perSecond;
    auto next = Timer::now();
    while (!stop.stop_requested()) {
        open.push_back(connectFrom(loopbackAddress(_group, member++), _port));
        ++_opened;
        if (std::ssize(open) > held) {
            abandon(open.front());
            open.pop_front();
        }
        next += interval;
        std::this_thread::sleep_until(next);
    }
    for (const int socket : open) abandon(socket);
}

Loops::Loops(int port, int group, std::string request, int clients)
    : _port(port), _from(loopbackAddress(group, 0)), _request(std::move(request)) {
    for (int client = 0; client < clients; ++client)
        _threads.emplace_back([this](const std::stop_token& stop) { run(stop); });
}

void Loops::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const int socket = connectFrom(_from, _port, true);
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // The status line is enough to tell, and the rest is read and dropped.
        std::string answer = sendAll(socket, _request) ? receiveAll(socket, 64) : "";
        char buffer[64 << 10];
        while (!stop.stop_requested() && recv(socket, buffer, sizeof buffer, 0) > 0) continue;
        abandon(socket);
        if (statusOf(answer) == 200) {
            ++_answered;
        } else {
            ++_refused;
            std::this_thread::sleep_for(kLeastBetweenOpenings);
        }
    }
}

}  // namespace bench
