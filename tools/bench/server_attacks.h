#pragma once

// Hostile clients of a server on loopback, each kind from loopback addresses of its own: any address of 127.0.0.0/8
// reaches a server that listens on 127.0.0.1, so a server that tells its clients apart by address sees each kind as
// a crowd of strangers to its sound clients.

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

using Timer = std::chrono::steady_clock;

/// 127.0.`group`.N, with N from 1 to 254 for the members 0 to 253, and round again.
in_addr loopbackAddress(int group, int member);
/// 127.`block`.M.N, for a crowd of up to 65,000 addresses: N from 1 to 254, and M from 0 for each 254 members.
in_addr spreadAddress(int block, int member);
std::string addressText(in_addr address);

/// Raises the process's limit of open files as far as the system lets it, and tells it.
long raiseOpenFiles();

/// A connection to the loopback port from `from`, non-blocking unless asked, or -1. A receive buffer other than 0 is
/// set before the connection, so that the window that the server sees is as small.
int connectFrom(in_addr from, int port, bool isBlocking = false, int receiveBuffer = 0);
/// Closes with a reset, which keeps no port of the address waiting.
void abandon(int socket);
/// Sends it all on a blocking socket. False if the connection ended first.
bool sendAll(int socket, std::string_view bytes);
/// What a blocking socket brings until the server closes it, or until `limit` bytes.
std::string receiveAll(int socket, std::size_t limit = std::string::npos);

/// What each connection of a crowd does. Once the server closes it, or once its patience runs out, it asks again.
struct Script {
    /// Sent as fast as the server takes it.
    std::string request;
    /// Of the request's last bytes, how many are held back and then sent one a second.
    std::size_t heldBack = 0;
    /// If not 0, the held back bytes come instead each second by this share of what has been sent, so that they never
    /// stall.
    double growth = 0;
    /// Bytes of the answer read each second; 0 reads none.
    int readPerSecond = 0;
    /// The receive buffer asked for, 0 for the system's.
    int receiveBuffer = 0;
    /// How long a connection waits before it asks again, when it cannot see that the server gave up on it because it
    /// reads nothing. 0 waits for ever.
    std::chrono::seconds patience{0};
};

/// `count` connections that play their scripts in turn, from `addresses` addresses of `group`, on a thread of their
/// own until it is destroyed.
class Crowd {
public:
    Crowd(int port, int group, int addresses, std::vector<Script> scripts, int count);
    /// The same from the addresses given, each in turn.
    Crowd(int port, const std::vector<in_addr>& from, std::vector<Script> scripts, int count);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Connections opened since the start, the first ones included.
    long opened() const { return _opened; }

private:
    struct Line {
        int socket = -1;
        const Script* script = nullptr;
        in_addr from{};
        std::size_t sent = 0;
        Timer::time_point openedAt;
        Timer::time_point nextDrip;
        Timer::time_point nextRead;
    };

    void run(const std::stop_token& stop);
    void open(Line& line, Timer::time_point now);
    void renew(Line& line, Timer::time_point now);
    void advance(Line& line, short events, Timer::time_point now);

    const int _port;
    const std::vector<Script> _scripts;
    std::vector<Line> _lines;
    std::atomic<long> _opened = 0;
    std::jthread _thread;
};

/// Opens `perSecond` connections a second from the addresses of `group` on two threads, each of which holds the last
/// `held` of them open and resets the older ones, until it is destroyed.
class ConnectionFlood {
public:
    ConnectionFlood(int port, int group, int perSecond, int held);
    ~ConnectionFlood() = default;
    ConnectionFlood(const ConnectionFlood&) = delete;
    ConnectionFlood& operator=(const ConnectionFlood&) = delete;

    long opened() const { return _opened; }

private:
    void run(const std::stop_token& stop, int member, int perSecond, int held);

    const int _port;
    const int _group;
    std::atomic<long> _opened = 0;
    std::vector<std::jthread> _threads;
};

/// Clients that each ask the same request from one address of `group` again as soon as its answer is read whole, until
/// it is destroyed.
class Loops {
public:
    Loops(int port, int group, std::string request, int clients);
    ~Loops() = default;
    Loops(const Loops&) = delete;
    Loops& operator=(const Loops&) = delete;

    /// Answers with status 200.
    long answered() const { return _answered; }
    /// Answers with another status, and requests that got none.
    long refused() const { return _refused; }

private:
    void run(const std::stop_token& stop);

    const int _port;
    const in_addr _from;
    const std::string _request;
    std::atomic<long> _answered = 0;
    std::atomic<long> _refused = 0;
    std::vector<std::jthread> _threads;
};

/// The status of an HTTP answer, or 0.
int statusOf(std::string_view answer);
/// Its body, after the headers.
std::string_view bodyOf(std::string_view answer);

/// A request of the method to the path, with the body.
std::string httpRequest(std::string_view method, std::string_view path, std::string_view body = {});
/// Its headers alone, for a body of `length` bytes.
std::string postHeaders(std::string_view path, std::size_t length);

}  // namespace bench
