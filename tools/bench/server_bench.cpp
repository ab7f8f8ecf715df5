// The real program `zentrik-server` with 100,000 stored players, under the requests of busy sessions, each over a
// loopback connection of its own. The aim is 5,000 requests a second, 99 % of them within 20 ms.
//
// The attacked run adds what broken or hostile clients do: 1,000 connections that send a byte of a header each second,
// 1,000 that send nothing, and two that send header lines as fast as they can. Each that the server closes is opened
// again at once. The aim is the same answer times with 4 clients, within 20 % of the calm run's with 16, and at most
// 200 MB of memory.
//
// `everyAttackAtOnce` plays a calm run and then the same beside every attack that a crowd of hostile clients can
// make at once, each kind from loopback addresses of its own (`bench/server_attacks.h`): the slow and idle clients
// above, downloads and long answers that are never read, bodies held back by their last bytes, a flood of
// connections, and loops of the longest `loadscore.php`. Sound clients upload cloud copies slowly meanwhile. The aim
// is that the sound clients see no difference: the server under 200 MB, their p99 within 20 % of the calm run's, and
// every slow upload stored.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "bench/server_attacks.h"
#include "core/codecs.h"
#include "core/json.h"
#include "core/server_limits.h"
#include "platform/files/temporary_folder.h"
#include "server/service.h"
#include "serverrig/posts.h"
#include "serverrig/server_process.h"

namespace {

using bench::Timer;
using core::Json;
using serverrig::Post;
using namespace std::chrono_literals;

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

// The addresses 127.0.N.* of each kind of client.
constexpr int kSoundGroup = 1;
constexpr int kLoopGroup = 2;
constexpr int kDownloadGroup = 3;
constexpr int kLongAnswerGroup = 4;
constexpr int kHeldBodyGroup = 5;
constexpr int kFloodGroup = 6;
constexpr int kIdleGroup = 7;
constexpr int kSlowGroup = 8;
/// The sound clients' slow uploads come from addresses of theirs past those of the sessions.
constexpr int kFirstUploader = 200;

/// Players with a score of ten digits on every level, whose records make the longest answer of `loadscore.php`.
constexpr int kTopPlayers = core::kMostFriends + 1;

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
        auto record = Json::object({{"curLevel", core::kLastScoredLevel}});
        for (int level = 1; level <= core::kLastScoredLevel; ++level) record.add(std::to_string(level), INT_MAX);
        for (const std::string& id : topPlayers()) send(_posts.scores(id, record.dump()));
    }

    static serverrig::Ids topPlayers() {
        serverrig::Ids ids;
        for (int player = 0; player < kTopPlayers; ++player) ids.push_back(core::md5(fmt::format("top {}", player)));
        return ids;
    }

    /// The longest answer of all, 8.6 MB.
    Post topScores() const {
        return _posts.form("loadscore.php", {{"facebookids", Json::listOf(topPlayers()).dump()}});
    }

    /// A cloud copy of the account whose request is `bytes` long, and the envelope that it stores.
    std::pair<Post, std::string> cloudCopyOf(const std::string& account, std::size_t bytes, char letter) const {
        // Letters are sent as they are, so the rest of the request is as long whatever the copy's length.
        const std::size_t rest = _posts.cloudCopy(account, "").body.size();
        const std::string save(bytes - rest, letter);
        return {_posts.cloudCopy(account, save),
                Json::object({{"userData", save}, {"md5Digest", core::md5(save)}}).dump()};
    }

    Post cloudCopyAsked(const std::string& account) const {
        return _posts.form("loaddata.php", {{"facebookid", account}});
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

/// A blocking connection to the port from the `member`th address of the slow clients, or -1.
int connectTo(int port, int member) {
    return bench::connectFrom(bench::loopbackAddress(kSlowGroup, member), port, true);
}

/// Holds the slow and the idle connections, and runs the flooders, until it is destroyed.
class Attack {
public:
    explicit Attack(int port) : _port(port) {
        bench::raiseOpenFiles();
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
        line.socket = connectTo(_port, static_cast<int>(index));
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
        for (int member = 0; !stop.stop_requested(); ++member) {
            const int socket = connectTo(_port, member);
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

/// When a run ends: at its time, or sooner once the server has taken too much memory.
struct Deadline {
    Timer::time_point end;
    const std::atomic<bool>* isCut = nullptr;

    bool isPassed() const { return Timer::now() >= end || (isCut && *isCut); }
};

/// The `index`th sound client's address. Each stands for a game of its own.
std::string soundAddress(int index) {
    return bench::addressText(bench::loopbackAddress(kSoundGroup, index));
}

void playSessions(const World& world, const serverrig::ServerProcess& server, const Deadline& deadline,
                  const std::string& from, Tally& tally) {
    core::Random random(core::Random::freshSeed());
    while (!deadline.isPassed()) {
        for (const Post& post : world.session(random)) {
            const auto start = Timer::now();
            const auto reply = server.post(post.path, post.body, from);
            tally.milliseconds.push_back(std::chrono::duration<double, std::milli>(Timer::now() - start).count());
            if (!reply || reply->status != server::Status::ok) ++tally.failures;
        }
    }
}

const World& world() {
    static const World built;
    return built;
}

/// Every answer time of the tallies, from the shortest.
std::vector<double> timesOf(const std::vector<Tally>& tallies) {
    std::vector<double> times;
    for (const Tally& tally : tallies) times.insert(times.end(), tally.milliseconds.begin(), tally.milliseconds.end());
    std::ranges::sort(times);
    return times;
}

double percentile(const std::vector<double>& sorted, int percent) {
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

/// The argument is the number of clients, each of which sends its next request as soon as it has an answer.
void measureSessions(benchmark::State& state, const serverrig::ServerProcess& server) {
    std::vector<Tally> tallies(state.range(0));
    while (state.KeepRunning()) {
        const Deadline deadline{Timer::now() + kDuration};
        std::vector<std::jthread> clients;
        for (int client = 0; client < std::ssize(tallies); ++client) {
            clients.emplace_back(
                [&, client] { playSessions(world(), server, deadline, soundAddress(client), tallies[client]); });
        }
    }

    for (const Tally& tally : tallies) {
        if (tally.failures > 0) return state.SkipWithError("a request failed");
    }
    const std::vector<double> times = timesOf(tallies);
    const auto count = static_cast<double>(times.size());
    state.counters["requests"] = {count, benchmark::Counter::kIsRate};
    state.counters["p50_ms"] = percentile(times, 50);
    state.counters["p99_ms"] = percentile(times, 99);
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

constexpr int kSoundClients = 16;
constexpr auto kCalmRun = 24s;
/// How long the attackers have before the sound clients start, to open their connections and take what they can.
constexpr auto kRampUp = 5s;
constexpr auto kAttackedRun = 30s;
/// Past this much memory of the server the run stops, lest a server that holds all it is made to hold take the
/// machine's memory. The attacks are sized so that a server that holds it all stays under it.
constexpr double kMostServerMebibytes = 2500;

// The goals of the attacked run.
constexpr double kMostServerMegabytes = 200;
constexpr double kMostSlowdown = 1.2;

struct SlowUpload {
    std::size_t bytes;
    int perSecond;
    std::string_view name;
};
/// A cloud copy as long as a request may be, and a short one, each over a poor link.
constexpr SlowUpload kSlowUploads[] = {{core::kLargestRequest, 100'000, "1 MiB at 100 kB/s"},
                                       {8000, 2000, "8 kB at 2 kB/s"}};

// The attackers. Each of the kinds that hold memory in a server that holds all it is made to is sized to about
// half a gigabyte or less there, so that all together stay under the bound above.
constexpr std::size_t kPatchBytes = 16 << 20;
constexpr int kPatchReaders = 24;
constexpr int kPosterReaders = 400;
/// Unread answers of `loadscore.php` for its thousand players with every score.
constexpr int kLongAnswers = 48;
/// Bodies of 1 MiB whose last bytes come a byte a second.
constexpr int kHeldBodies = 256;
constexpr std::size_t kHeldBack = 16;
constexpr int kFloodPerSecond = 3000;
/// The newest connections of the flood that are held open; older ones are reset.
constexpr int kFloodHeld = 1000;
constexpr int kIdleConnections = 2000;
constexpr int kLoops = 8;
/// What a slow reader reads each second.
constexpr int kSlowReadBytes = 300;
/// A reader of nothing asks again once the server would have given up on it, since it cannot see that it did.
constexpr auto kUnreadPatience = 21s;
/// The receive buffer of the downloaders, so that the system does not read the answer for them.
constexpr int kSmallWindow = 4096;

double megabytes(double mebibytes) {
    return mebibytes * (1 << 20) / 1e6;
}

/// Settings that serve a patch of 16 MiB, beside the sale poster of the shipped ones.
class Downloads {
public:
    Downloads() {
        const std::filesystem::path patches = std::filesystem::path(_folder.path()) / "patches";
        std::filesystem::create_directory(patches);
        std::string patch(kPatchBytes, '\0');
        core::Random random(1);
        for (char& byte : patch) byte = static_cast<char>(random.next());
        std::ofstream(patches / "patch-29.zip", std::ios::binary) << patch;
        // The server reads neither the zip nor its signature; only a game does.
        std::ofstream(patches / "patch-29.zip.sig", std::ios::binary) << std::string(64, 's');
        std::ofstream(config()) << R"({"patchFolder": "patches"})";
        const auto settings = server::Settings::load(serverrig::packageFolder(), config());
        if (!settings || !settings->sale) throw std::runtime_error("the settings name no sale poster");
        _poster = fmt::format("/pictures/{}", settings->sale->poster.pictureName());
        _posterBytes = settings->sale->poster.size;
    }

    std::string config() const { return _folder.path() + "settings.json"; }
    std::string patch() const { return "/resource/1/k7/patch-29.zip"; }
    const std::string& poster() const { return _poster; }
    std::size_t posterBytes() const { return _posterBytes; }

private:
    platform::TemporaryFolder _folder;
    std::string _poster;
    std::size_t _posterBytes = 0;
};

/// Samples the server's resident memory, and cuts the run once it passes `kMostServerMebibytes`.
class MemoryWatch {
public:
    explicit MemoryWatch(const serverrig::ServerProcess& server)
        : _thread([this, &server](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  const double held = server.residentMebibytes();
                  double seen = _peak;
                  while (held > seen && !_peak.compare_exchange_weak(seen, held)) continue;
                  if (held > kMostServerMebibytes) _isCut = true;
                  std::this_thread::sleep_for(20ms);
              }
          }) {}

    /// The most seen since the last call, in MB.
    double takePeak() { return megabytes(_peak.exchange(0)); }
    const std::atomic<bool>& isCut() const { return _isCut; }

private:
    std::atomic<double> _peak = 0;
    std::atomic<bool> _isCut = false;
    std::jthread _thread;
};

struct Uploads {
    int tried = 0;
    int stored = 0;
    double longestSeconds = 0;
};

/// Sends cloud copies at the upload's pace from the sound client `member`, one after the other while a whole one fits
/// before the end, and asks each one back to see that it is stored.
void uploadSlowly(const World& world, const serverrig::ServerProcess& server, const SlowUpload& upload, int member,
                  const Deadline& deadline, Uploads& uploads) {
    static std::atomic<int> accounts = 0;
    constexpr auto kSlice = 50ms;
    const std::size_t perSlice = static_cast<std::size_t>(upload.perSecond) * kSlice.count() / 1000;
    const auto duration = std::chrono::duration<double>(static_cast<double>(upload.bytes) / upload.perSecond);
    const in_addr from = bench::loopbackAddress(kSoundGroup, member);
    while (!deadline.isPassed() && Timer::now() + duration + 1s < deadline.end) {
        const int number = accounts++;
        const std::string account = fmt::format("slow{}", number);
        const auto [post, envelope] = world.cloudCopyOf(account, upload.bytes, static_cast<char>('a' + number % 26));
        ++uploads.tried;
        const auto start = Timer::now();
        const int socket = bench::connectFrom(from, server.port(), true);
        // A game waits 30 s for an answer.
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        bool isSent = bench::sendAll(socket, bench::postHeaders(post.path, post.body.size()));
        auto next = start;
        for (std::size_t at = 0; isSent && at < post.body.size() && !deadline.isPassed(); at += perSlice) {
            if (at > 0) std::this_thread::sleep_until(next += kSlice);
            isSent = bench::sendAll(socket, std::string_view(post.body).substr(at, perSlice));
        }
        const std::string answer = isSent ? bench::receiveAll(socket) : "";
        close(socket);
        uploads.longestSeconds =
            std::max(uploads.longestSeconds, std::chrono::duration<double>(Timer::now() - start).count());
        if (bench::statusOf(answer) != 200 || bench::bodyOf(answer) != "OK") {
            // As a game would, it tries again a little later.
            std::this_thread::sleep_for(1s);
            continue;
        }
        const Post asked = world.cloudCopyAsked(account);
        const auto stored = server.post(asked.path, asked.body, bench::addressText(from));
        if (stored && stored->status == server::Status::ok && stored->body == envelope) ++uploads.stored;
    }
}

struct Run {
    /// The sound clients' answer times, from the shortest.
    std::vector<double> times;
    int failures = 0;
    double seconds = 0;
    std::vector<Uploads> uploads = std::vector<Uploads>(std::size(kSlowUploads));
    /// The server's most resident memory, sampled.
    double peakMegabytes = 0;
    /// The cores that this process kept busy, the sound clients' and the attackers' threads together.
    double benchmarkCores = 0;

    double p99() const { return percentile(times, 99); }
};

/// The processor time that this process has used so far.
double usedSeconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

/// The sound clients' sessions and slow uploads.
Run playRun(const serverrig::ServerProcess& server, const MemoryWatch& memory, Timer::duration length) {
    Run run;
    std::vector<Tally> tallies(kSoundClients);
    const double used = usedSeconds();
    const auto start = Timer::now();
    const Deadline deadline{start + length, &memory.isCut()};
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < kSoundClients; ++client) {
            clients.emplace_back(
                [&, client] { playSessions(world(), server, deadline, soundAddress(client), tallies[client]); });
        }
        for (std::size_t kind = 0; kind < std::size(kSlowUploads); ++kind) {
            clients.emplace_back([&, kind] {
                uploadSlowly(world(), server, kSlowUploads[kind], kFirstUploader + static_cast<int>(kind), deadline,
                             run.uploads[kind]);
            });
        }
    }
    run.seconds = std::chrono::duration<double>(Timer::now() - start).count();
    run.benchmarkCores = run.seconds > 0 ? (usedSeconds() - used) / run.seconds : 0;
    run.times = timesOf(tallies);
    for (const Tally& tally : tallies) run.failures += tally.failures;
    return run;
}

bench::Script unread(std::string request, int readPerSecond = 0) {
    return {.request = std::move(request),
            .readPerSecond = readPerSecond,
            .receiveBuffer = kSmallWindow,
            .patience = kUnreadPatience};
}

/// Every attack at once, each kind from addresses of its own, until destroyed.
class Attackers {
public:
    Attackers(int port, const World& world, const Downloads& downloads)
        : _slowAndIdle(port),
          _idle(port, kIdleGroup, 254, {bench::Script{}}, kIdleConnections),
          _flood(port, kFloodGroup, kFloodPerSecond, kFloodHeld),
          _patches(port, kDownloadGroup, kPatchReaders, readersOf(bench::httpRequest("GET", downloads.patch())),
                   kPatchReaders),
          _posters(port, kDownloadGroup, 254, readersOf(bench::httpRequest("GET", downloads.poster())), kPosterReaders),
          _longAnswers(port, kLongAnswerGroup, 16, {unread(requestOf(world.topScores()))}, kLongAnswers),
          _heldBodies(port, kHeldBodyGroup, 64,
                      {{.request = bench::postHeaders("/commonserver/service/savedata.php", core::kLargestRequest) +
                                   std::string(core::kLargestRequest, 'a'),
                        .heldBack = kHeldBack}},
                      kHeldBodies),
          _loops(port, kLoopGroup, requestOf(world.topScores()), kLoops) {}

    /// What the attackers did, in a few lines.
    std::string tell(double seconds) const {
        const auto perSecond = [seconds](long count) { return static_cast<double>(count) / seconds; };
        return fmt::format(
            "  downloads asked: {} of the patch, {} of the poster; long answers asked: {}; held bodies sent: {}\n"
            "  connections opened: {:.0f} a second by the flood, {} times by the idle ones; slow and idle ones "
            "reopened {} times, {:.0f} header floods a second\n"
            "  loadscore.php loops: {:.1f} answers a second, {} refused or unanswered\n",
            _patches.opened(), _posters.opened(), _longAnswers.opened(), _heldBodies.opened(),
            perSecond(_flood.opened()), _idle.opened(), _slowAndIdle.reopened(), perSecond(_slowAndIdle.floods()),
            perSecond(_loops.answered()), _loops.refused());
    }

private:
    static std::vector<bench::Script> readersOf(const std::string& request) {
        return {unread(request), unread(request, kSlowReadBytes)};
    }
    static std::string requestOf(const Post& post) { return bench::httpRequest("POST", post.path, post.body); }

    const Attack _slowAndIdle;
    const bench::Crowd _idle;
    const bench::ConnectionFlood _flood;
    const bench::Crowd _patches;
    const bench::Crowd _posters;
    const bench::Crowd _longAnswers;
    const bench::Crowd _heldBodies;
    const bench::Loops _loops;
};

std::string uploadsText(const Run& run) {
    std::vector<std::string> kinds;
    for (std::size_t kind = 0; kind < std::size(kSlowUploads); ++kind) {
        const Uploads& uploads = run.uploads[kind];
        kinds.push_back(fmt::format("{} of {} ({}, longest {:.1f} s)", uploads.stored, uploads.tried,
                                    kSlowUploads[kind].name, uploads.longestSeconds));
    }
    return fmt::format("{}", fmt::join(kinds, ", "));
}

bool isEveryUploadStored(const Run& run) {
    return std::ranges::all_of(
        run.uploads, [](const Uploads& uploads) { return uploads.tried > 0 && uploads.stored == uploads.tried; });
}

std::string verdict(bool isMet) {
    return isMet ? "met   " : "MISSED";
}

/// `cut` is how long the attacks had run when the run stopped because the server's memory passed the bound.
void printTable(const Run& calm, const Run& attacked, double peakMegabytes, std::optional<double> cut,
                const Downloads& downloads, const std::string& attacks) {
    const bool isCut = cut.has_value();
    fmt::print(
        "\neveryAttackAtOnce: {} sound clients from 127.0.{}.1 on, each sending its next request on an answer, "
        "and two slow uploads of cloud copies, calm and then beside every attack at once:\n",
        kSoundClients, kSoundGroup);
    fmt::print(
        "  {} readers of the {} MiB patch and {} of the {} kB sale poster (half read nothing, half {} bytes "
        "a second), {} unread loadscore.php answers of {} players, {} bodies of 1 MiB held back by their last "
        "{} bytes, a flood of {} connections a second beside {} idle ones, {} loadscore.php loops of {} "
        "players, and {} connections sending a byte of a header a second, {} idle, {} header floods\n",
        kPatchReaders, kPatchBytes >> 20, kPosterReaders, downloads.posterBytes() / 1000, kSlowReadBytes, kLongAnswers,
        kTopPlayers, kHeldBodies, kHeldBack, kFloodPerSecond, kIdleConnections, kLoops, kTopPlayers, kSlowClients,
        kIdleClients, kFlooders);
    fmt::print(
        "\n| run | seconds | sound answers a second | p50 | p99 | failed | slow uploads stored | server's peak "
        "| benchmark's cores |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [name, run] : {std::pair{"calm", &calm}, std::pair{"attacked", &attacked}}) {
        const double perSecond = run->seconds > 0 ? static_cast<double>(run->times.size()) / run->seconds : 0;
        fmt::print("| {} | {:.1f} | {:.0f} | {:.2f} ms | {:.2f} ms | {} | {} | {:.0f} MB | {:.1f} |\n", name,
                   run->seconds, perSecond, percentile(run->times, 50), run->p99(), run->failures, uploadsText(*run),
                   run->peakMegabytes, run->benchmarkCores);
    }
    fmt::print("\nThe attackers, from 127.0.{}.* to 127.0.{}.*:\n{}\n", kLoopGroup, kSlowGroup, attacks);
    if (isCut) {
        fmt::print(
            "goal MISSED: the server held more than {:.0f} MiB, and the run stopped {:.1f} s after the "
            "attacks began\n",
            kMostServerMebibytes, *cut);
    }
    const double slowdown = calm.p99() > 0 ? attacked.p99() / calm.p99() : 0;
    fmt::print("goal {}: the server's peak memory under {:.0f} MB: {:.0f} MB\n",
               verdict(!isCut && peakMegabytes < kMostServerMegabytes), kMostServerMegabytes, peakMegabytes);
    fmt::print("goal {}: p99 within {:.0f} % of the calm run's, every request answered: {:+.0f} %, {} failed\n",
               verdict(!isCut && slowdown <= kMostSlowdown && attacked.failures == 0), (kMostSlowdown - 1) * 100,
               (slowdown - 1) * 100, attacked.failures);
    fmt::print("goal {}: every slow upload stored: {}\n\n",
               verdict(!isCut && isEveryUploadStored(calm) && isEveryUploadStored(attacked)), uploadsText(attacked));
    std::fflush(stdout);
}

void everyAttackAtOnce(benchmark::State& state) {
    bench::raiseOpenFiles();
    const Downloads downloads;
    const serverrig::ServerProcess server(world().database(), downloads.config());
    MemoryWatch memory(server);
    Run calm;
    Run attacked;
    std::string attacks;
    std::optional<double> cut;
    while (state.KeepRunning()) {
        calm = playRun(server, memory, kCalmRun);
        calm.peakMegabytes = memory.takePeak();
        const auto start = Timer::now();
        const Attackers attackers(server.port(), world(), downloads);
        const Deadline rampUp{Timer::now() + kRampUp, &memory.isCut()};
        while (!rampUp.isPassed()) std::this_thread::sleep_for(20ms);
        attacked = playRun(server, memory, kAttackedRun);
        attacked.peakMegabytes = memory.takePeak();
        const double seconds = std::chrono::duration<double>(Timer::now() - start).count();
        attacks = attackers.tell(seconds);
        if (memory.isCut()) cut = seconds;
    }
    const double peak = megabytes(server.peakMebibytes());
    printTable(calm, attacked, peak, cut, downloads, attacks);
    state.counters["calm_p99_ms"] = calm.p99();
    state.counters["attacked_p99_ms"] = attacked.p99();
    state.counters["attacked_failed"] = attacked.failures;
    state.counters["server_peak_mb"] = peak;
    int stored = 0;
    int tried = 0;
    for (const Run* run : {&calm, &attacked}) {
        for (const Uploads& uploads : run->uploads) {
            stored += uploads.stored;
            tried += uploads.tried;
        }
    }
    state.counters["uploads_stored"] = stored;
    state.counters["uploads_tried"] = tried;
}
BENCHMARK(everyAttackAtOnce)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// `spreadAttacks` plays a calm run and then, one after the other, each attack spread over many addresses beside the
// same sound clients and slow uploads: 10,000 addresses with an idle connection each, 10,000 with a slow head each,
// 80 with a body that never stalls, 300 reading a 1 MiB cloud copy just above the floor, 2,000 asking for the poster
// and reading nothing, and a crowd of slow heads on the first sound client's own address.
constexpr int kSpreadAddresses = 10'000;
constexpr int kGrowingBodies = 80;
/// Sent at once, and then 8 % more a second until the whole body has come, in some 11 s.
constexpr std::size_t kGrowingBody = 700'000;
constexpr std::size_t kGrowingAtOnce = 300'000;
constexpr double kGrowth = 0.08;
constexpr int kFloorReaders = 300;
/// Just above the floor of 16 KiB a second, with a window that holds a second of it.
constexpr int kFloorReadBytes = 17'000;
constexpr int kFloorWindow = 32 << 10;
constexpr int kUnreadPosters = 2000;
constexpr int kOwnAddressCrowd = 300;
/// What a slow head holds back, a byte a second: more than its 20 s.
constexpr std::size_t kSlowHeadRest = 64;
constexpr auto kSpreadRun = 20s;
/// After each attack, for the server to close what the attackers leave.
constexpr auto kSettling = 3s;
/// Each attack from 127.`block`.*.*, past the 127.0.*.* of the other kinds.
constexpr int kFirstSpreadBlock = 16;

std::vector<in_addr> spreadAddresses(int block, int count) {
    std::vector<in_addr> from;
    for (int member = 0; member < count; ++member) from.push_back(bench::spreadAddress(block, member));
    return from;
}

bench::Script slowHead() {
    return {.request = "POST /commonserver/service/p.php HTTP/1.1\r\nHost: farm\r\nX-Slow: " +
                       std::string(kSlowHeadRest - 4, 's') + "\r\n\r\n",
            .heldBack = kSlowHeadRest};
}

struct SpreadAttack {
    std::string_view name;
    /// The crowd, from the block of addresses given.
    std::function<std::unique_ptr<bench::Crowd>(int port, int block)> crowd;
};

void spreadAttacks(benchmark::State& state) {
    bench::raiseOpenFiles();
    const Downloads downloads;
    const serverrig::ServerProcess server(world().database(), downloads.config());
    // A game's longest cloud copy, which the readers ask for.
    const auto [longest, envelope] = world().cloudCopyOf("floor", core::kLargestRequest, 'f');
    const auto stored = server.post(longest.path, longest.body, soundAddress(kSoundClients));
    if (!stored || stored->status != server::Status::ok) return state.SkipWithError("the longest copy is not stored");
    const Post asked = world().cloudCopyAsked("floor");
    const std::string growing =
        bench::postHeaders("/commonserver/service/savedata.php", kGrowingBody) + std::string(kGrowingBody, 'g');
    const std::vector<SpreadAttack> attacks = {
        {"10,000 addresses with an idle connection each",
         [](int port, int block) {
             return std::make_unique<bench::Crowd>(port, spreadAddresses(block, kSpreadAddresses),
                                                   std::vector{bench::Script{}}, kSpreadAddresses);
         }},
        {"10,000 addresses with a slow head each",
         [](int port, int block) {
             return std::make_unique<bench::Crowd>(port, spreadAddresses(block, kSpreadAddresses),
                                                   std::vector{slowHead()}, kSpreadAddresses);
         }},
        {"80 addresses with a body that never stalls",
         [&](int port, int block) {
             const bench::Script body{.request = growing, .heldBack = kGrowingBody - kGrowingAtOnce, .growth = kGrowth};
             return std::make_unique<bench::Crowd>(port, spreadAddresses(block, kGrowingBodies), std::vector{body},
                                                   kGrowingBodies);
         }},
        {"300 addresses reading the 1 MiB copy at 17 kB/s",
         [&](int port, int block) {
             const bench::Script reader{.request = bench::httpRequest("POST", asked.path, asked.body),
                                        .readPerSecond = kFloorReadBytes,
                                        .receiveBuffer = kFloorWindow};
             return std::make_unique<bench::Crowd>(port, spreadAddresses(block, kFloorReaders), std::vector{reader},
                                                   kFloorReaders);
         }},
        {"2,000 addresses asking for the poster and reading nothing",
         [&](int port, int block) {
             return std::make_unique<bench::Crowd>(port, spreadAddresses(block, kUnreadPosters),
                                                   std::vector{unread(bench::httpRequest("GET", downloads.poster()))},
                                                   kUnreadPosters);
         }},
        {"300 slow heads from the first sound client's address",
         [](int port, int /*block*/) {
             return std::make_unique<bench::Crowd>(port, std::vector{bench::loopbackAddress(kSoundGroup, 0)},
                                                   std::vector{slowHead()}, kOwnAddressCrowd);
         }},
    };
    MemoryWatch memory(server);
    Run calm;
    std::vector<Run> attacked(attacks.size());
    std::vector<long> opened(attacks.size());
    while (state.KeepRunning()) {
        calm = playRun(server, memory, kSpreadRun);
        calm.peakMegabytes = memory.takePeak();
        for (std::size_t row = 0; row < attacks.size() && !memory.isCut(); ++row) {
            {
                const auto crowd = attacks[row].crowd(server.port(), kFirstSpreadBlock + static_cast<int>(row));
                const Deadline rampUp{Timer::now() + kRampUp, &memory.isCut()};
                while (!rampUp.isPassed()) std::this_thread::sleep_for(20ms);
                attacked[row] = playRun(server, memory, kSpreadRun);
                opened[row] = crowd->opened();
            }
            attacked[row].peakMegabytes = memory.takePeak();
            std::this_thread::sleep_for(kSettling);
            memory.takePeak();
        }
    }
    fmt::print(
        "\nspreadAttacks: {} sound clients from 127.0.{}.1 on, each sending its next request on an answer, and two "
        "slow uploads of cloud copies, calm and then beside each attack in turn, {:.0f} s each after {:.0f} s for the "
        "attackers:\n\n| run | sound answers a second | p50 | p99 | p99 against calm | failed | slow uploads "
        "stored | server's peak | attackers' connections | goals |\n|---|---|---|---|---|---|---|---|---|---|\n",
        kSoundClients, kSoundGroup, std::chrono::duration<double>(kSpreadRun).count(),
        std::chrono::duration<double>(kRampUp).count());
    const auto row = [&](std::string_view name, const Run& run, std::optional<long> connections) {
        const double perSecond = run.seconds > 0 ? static_cast<double>(run.times.size()) / run.seconds : 0;
        const double slowdown = calm.p99() > 0 ? run.p99() / calm.p99() : 0;
        const bool isMet = run.failures == 0 && isEveryUploadStored(run) && run.peakMegabytes < kMostServerMegabytes &&
                           (!connections || slowdown <= kMostSlowdown);
        fmt::print("| {} | {:.0f} | {:.2f} ms | {:.2f} ms | {:+.0f} % | {} | {} | {:.0f} MB | {} | {} |\n", name,
                   perSecond, percentile(run.times, 50), run.p99(), (slowdown - 1) * 100, run.failures,
                   uploadsText(run), run.peakMegabytes, connections ? fmt::format("{}", *connections) : "",
                   verdict(isMet));
        return isMet;
    };
    row("calm", calm, std::nullopt);
    int met = 0;
    for (std::size_t index = 0; index < attacks.size(); ++index)
        met += row(attacks[index].name, attacked[index], opened[index]) ? 1 : 0;
    if (memory.isCut())
        fmt::print("\nThe server held more than {:.0f} MiB, and the runs stopped.\n", kMostServerMebibytes);
    fmt::print(
        "\ngoals met beside {} of {} attacks: every sound request answered, every slow upload stored, the "
        "server under {:.0f} MB, p99 within {:.0f} % of the calm run's\n\n",
        met, attacks.size(), kMostServerMegabytes, (kMostSlowdown - 1) * 100);
    std::fflush(stdout);
    state.counters["calm_p99_ms"] = calm.p99();
    state.counters["attacks_met"] = met;
}
BENCHMARK(spreadAttacks)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
