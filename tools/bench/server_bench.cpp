// The real program `zentrik-server` with 100,000 stored players, under the requests of busy sessions, each over a
// loopback connection of its own. The aim is 5,000 requests a second, 99 % of them within 20 ms.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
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

/// The argument is the number of clients, each of which sends its next request as soon as it has an answer.
void mixedRequests(benchmark::State& state) {
    static const World world;
    const serverrig::ServerProcess server(world.database());
    std::vector<Tally> tallies(state.range(0));
    while (state.KeepRunning()) {
        const auto end = Timer::now() + kDuration;
        std::vector<std::jthread> clients;
        for (Tally& tally : tallies) clients.emplace_back([&] { playSessions(world, server, end, tally); });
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
}
BENCHMARK(mixedRequests)->Arg(4)->Arg(16)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
