// The real program `zentrik-server` with 100,000 stored players, under the requests of busy sessions, each over a
// loopback connection of its own. The aim is 5,000 requests a second, 99 % of them within 20 ms.
//
// The attacked run adds what broken or hostile clients do: 1,000 connections that send a byte of a header each second,
// 1,000 that send nothing, and two that send header lines as fast as they can. Each that the server closes is opened
// again at once. The aim is the same answer times with 4 clients, within 20 % of the calm run's with 16, and at most
// 200 MB of memory.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/codecs.h"
#include "core/json.h"
#include "platform/files/temporary_folder.h"
#include "server/service.h"
#include "serverrig/posts.h"
#include "serverrig/server_process.h"

namespace {

using core::Json;
using serverrig::Post;
using Timer = std::chrono::steady_clock;

constexpr int kPlayers = 100'000;
/// Each player applies to this many, and so has twice as many friends.
constexpr int kApplications = 5;
/// Every tenth player has an account, with a cloud copy.
constexpr int kAccountShare = 10;
constexpr std::size_t kSaveBytes = 8000;
constexpr int kHighestLevel = 120;
constexpr std::int64_t kCopyPeriod = 200'000;
constexpr std::int64_t kContestPeriod = 400'000;
constexpr auto kDuration = std::chrono::seconds(10);
constexpr int kSlowClients = 1000;
constexpr int kIdleClients = 1000;
constexpr int kFlooders = 2;

std::string idOf(int player) {
    return core::md5(std::to_string(player % kPlayers));
}

/// Those to whom the player applied, or with `direction` -1 those who applied to the player.
serverrig::Ids friendsOf(int player, int direction = 1) {
    constexpr int kStride = 997;
    serverrig::Ids ids;
    for (int step = 1; step <= kApplications; ++step)
        ids.push_back(idOf(kPlayers + player + direction * step * kStride));
    return ids;
}

int levelOf(int player) {
    return 1 + player % kHighestLevel;
}

std::string scoresOf(int player, core::Random& random) {
    auto record = Json::object({{"curLevel", levelOf(player)}});
    for (int level = 1; level <= levelOf(player); ++level)
        record.add(std::to_string(level), random.between(0, 200'000));
    return record.dump();
}

class World {
public:
    World() {
        const core::SystemClock clock;
        const auto service = *server::Service::open(_settings, database(), clock, 1);
        const auto send = [&service](const Post& post) {
            const auto reply = service->answer({.path = post.path, .body = post.body});
            if (reply.status != server::Status::ok) throw std::runtime_error(reply.body);
        };
        core::Random random(1);
        for (int player = 0; player < kPlayers; ++player) {
            send(_posts.profile(idOf(player), fmt::format("Farmer {}", player), levelOf(player)));
            send(_posts.scores(idOf(player), scoresOf(player, random)));
            send(_posts.eventScore(idOf(player), kCopyPeriod, random.between(1, 1'000'000)));
            if (player % kAccountShare == 0) send(saveOf(player, random));
        }
        for (int player = 0; player < kPlayers; ++player)
            send(_posts.toOthers("applyfriend.php", idOf(player), friendsOf(player)));
        for (int player = 0; player < kPlayers; ++player)
            send(_posts.toOthers("agreefriend3.php", idOf(player), friendsOf(player, -1)));
    }

    std::string database() const { return _folder.path() + "server.db"; }

    /// A start, a level, a look at the friends and at two events: 17 requests, of which 7 write.
    std::vector<Post> session(core::Random& random) const {
        const int player = random.between(0, kPlayers - 1);
        const std::string id = idOf(player);
        serverrig::Ids friends = friendsOf(player);
        std::ranges::copy(friendsOf(player, -1), std::back_inserter(friends));
        return {
            _posts.form("p.php", {{"userid", id}}),
            _posts.form("activitygifttime.php", {{"types", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,99]"}}),
            _posts.form("activityleveltime.php", {{"types", "[1,2,3,4,5,6]"}}),
            _posts.form("activityeventtime.php", {}),
            _posts.form("loaddata.php", {{"facebookid", std::to_string(player / kAccountShare)}}),
            _posts.profile(id, fmt::format("Farmer {}", random.between(0, kPlayers)), levelOf(player)),
            _posts.form("loadapply.php", {{"userid", id}}),
            _posts.form("loadfriend2.php", {{"userid", id}}),
            _posts.form("loadscore.php", {{"facebookids", Json::listOf(friends).dump()}}),
            _posts.scores(id, scoresOf(player, random)),
            saveOf(player, random),
            _posts.form("loadstranger.php", {{"userid", id}}),
            _posts.toOthers("asklife.php", id, {friends[0]}),
            _posts.toOthers("sendlife.php", friends[0], {id}),
            _posts.eventScore(id, kCopyPeriod, random.between(1'000'000, 2'000'000)),
            _posts.form("festivalrank.php", {{"userid", id}, {"level", std::to_string(kCopyPeriod)}, {"fuids", "[]"}}),
            _posts.contestScore(id, kContestPeriod, random.between(1, 9000), 1 + player % 2),
        };
    }

private:
    Post saveOf(int player, core::Random& random) const {
        const std::string save(kSaveBytes, static_cast<char>(random.between('a', 'z')));
        return _posts.cloudCopy(std::to_string(player / kAccountShare), save);
    }

    platform::TemporaryFolder _folder;
    server::Settings _settings = *server::Settings::load(serverrig::packageFolder());
    serverrig::Posts _posts{_settings};
};

/// A blocking loopback connection to the port, or -1.
int connectTo(int port) {
    const int line = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return line;
    close(line);
    return -1;
}

/// Holds the slow and the idle connections, and runs the flooders, until it is destroyed.
class Attack {
public:
    explicit Attack(int port) : _port(port) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        _lines.resize(kSlowClients + kIdleClients);
        for (std::size_t index = 0; index < _lines.size(); ++index) open(index);
        _holder = std::jthread([this](const std::stop_token& stop) { hold(stop); });
        for (int flooder = 0; flooder < kFlooders; ++flooder)
            _flooders.emplace_back([this](const std::stop_token& stop) { flood(stop); });
    }
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;
    ~Attack() {
        _holder = {};
        _flooders.clear();
        for (const Line& line : _lines) close(line.socket);
    }

    /// How often the server closed one of the slow or idle connections.
    int reopened() const { return _reopened; }
    /// How many connections the flooders have opened, each of which sent header lines until the server closed it.
    int floods() const { return _floods; }

private:
    struct Line {
        int socket = -1;
        Timer::time_point nextByte;
    };

    bool isSlow(std::size_t index) const { return index < kSlowClients; }

    void open(std::size_t index) {
        Line& line = _lines[index];
        line.socket = connectTo(_port);
        if (!isSlow(index)) return;
        // Each second a byte, at moments spread over the second.
        line.nextByte = Timer::now() + std::chrono::milliseconds(index % 1000);
        sendAll(line.socket, "POST /commonserver/service/p.php HTTP/1.1\r\nHost: farm\r\nX-Slow: ");
    }

    static bool sendAll(int socket, std::string_view bytes) {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    void hold(const std::stop_token& stop) {
        std::vector<pollfd> watched(_lines.size());
        while (!stop.stop_requested()) {
            for (std::size_t index = 0; index < _lines.size(); ++index)
                watched[index] = {.fd = _lines[index].socket, .events = POLLIN};
            poll(watched.data(), watched.size(), 50);
            const auto now = Timer::now();
            for (std::size_t index = 0; index < _lines.size(); ++index) {
                Line& line = _lines[index];
                char answer[4096];
                const bool isClosed = (watched[index].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
                                      recv(line.socket, answer, sizeof answer, MSG_DONTWAIT) <= 0;
                if (isClosed || line.socket < 0) {
                    close(line.socket);
                    open(index);
                    ++_reopened;
                } else if (isSlow(index) && now >= line.nextByte) {
                    sendAll(line.socket, "s");
                    line.nextByte += std::chrono::seconds(1);
                }
            }
        }
    }

    void flood(const std::stop_token& stop) {
        std::string lines;
        while (lines.size() < 64 << 10) lines += "X-Flood: " + std::string(40, 'f') + "\r\n";
        while (!stop.stop_requested()) {
            const int socket = connectTo(_port);
            const timeval patience{.tv_sec = 0, .tv_usec = 200'000};
            setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            if (sendAll(socket, "POST /commonserver/service/p.php HTTP/1.1\r\n")) {
                while (!stop.stop_requested() && sendAll(socket, lines)) continue;
            }
            close(socket);
            ++_floods;
        }
    }

    const int _port;
    std::vector<Line> _lines;
    std::atomic<int> _reopened = 0;
    std::atomic<int> _floods = 0;
    std::jthread _holder;
    std::vector<std::jthread> _flooders;
};

struct Tally {
    std::vector<double> milliseconds;
    int failures = 0;
};

void playSessions(const World& world, const serverrig::ServerProcess& server, Timer::time_point end, Tally& tally) {
    core::Random random(core::Random::freshSeed());
    while (Timer::now() < end) {
        for (const Post& post : world.session(random)) {
            const auto start = Timer::now();
            const auto reply = server.post(post.path, post.body);
            tally.milliseconds.push_back(std::chrono::duration<double, std::milli>(Timer::now() - start).count());
            if (!reply || reply->status != server::Status::ok) ++tally.failures;
        }
    }
}

const World& world() {
    static const World built;
    return built;
}

/// The argument is the number of clients, each of which sends its next request as soon as it has an answer.
void measureSessions(benchmark::State& state, const serverrig::ServerProcess& server) {
    std::vector<Tally> tallies(state.range(0));
    while (state.KeepRunning()) {
        const auto end = Timer::now() + kDuration;
        std::vector<std::jthread> clients;
        for (Tally& tally : tallies) clients.emplace_back([&] { playSessions(world(), server, end, tally); });
    }

    std::vector<double> times;
    for (const Tally& tally : tallies) {
        if (tally.failures > 0) return state.SkipWithError("a request failed");
        times.insert(times.end(), tally.milliseconds.begin(), tally.milliseconds.end());
    }
    std::ranges::sort(times);
    const auto count = static_cast<double>(times.size());
    state.counters["requests"] = {count, benchmark::Counter::kIsRate};
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["server_cpu_us"] = server.cpuSeconds() * 1e6 / count;
    state.counters["server_peak_mib"] = server.peakMebibytes();
}

void mixedRequests(benchmark::State& state) {
    const serverrig::ServerProcess server(world().database());
    measureSessions(state, server);
}
BENCHMARK(mixedRequests)->Arg(4)->Arg(16)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void attackedRequests(benchmark::State& state) {
    const serverrig::ServerProcess server(world().database());
    const Attack attack(server.port());
    measureSessions(state, server);
    state.counters["reopened"] = attack.reopened();
    state.counters["floods"] = {static_cast<double>(attack.floods()), benchmark::Counter::kIsRate};
}
BENCHMARK(attackedRequests)->Arg(4)->Arg(16)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
