#include "bench/long_replies.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <zip.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "bench/frame_meter.h"
#include "bench/hostile_host.h"
#include "core/codecs.h"
#include "core/server_answers.h"
#include "core/server_limits.h"
#include "frame/updater/updater_manager.h"
#include "harness/longest_answers.h"
#include "harness/map_play.h"
#include "platform/files/file_util.h"
#include "platform/files/temporary_folder.h"
#include "player/live/game_server.h"
#include "player/live/server_manager.h"
#include "player/meta/gift_code.h"
#include "player/save/data_manager.h"
#include "player/services.h"

namespace bench {
namespace {

using core::Json;

/// A patch of pictures and sounds, which no zip makes smaller.
constexpr std::size_t kSoundPatchBytes = 32 << 20;
constexpr int kSoundPatchFiles = 8;
/// Under the largest download that the game takes at all.
constexpr std::size_t kHostilePatchBytes = 250 << 20;
/// What a hostile list announces, and then what it sends.
constexpr std::int64_t kAnnouncedBytes = 1000;
constexpr std::size_t kEndlessBytes = std::size_t{2} << 30;
constexpr int kFloodedRows = 100'000;
/// Just under the longest answers that the game reads at all: of a gift code, of a calendar list and of the update
/// server.
constexpr std::size_t kCrowdedGiftBytes = 16'000;
constexpr std::size_t kCrowdedCalendarBytes = 400'000;
constexpr std::size_t kCrowdedUpdateInfoBytes = 260'000;
/// 11.9 MB, under the largest answer that the game takes.
constexpr int kFloodedGiftItems = 560'000;
constexpr int kPackageResVersion = 28;
/// Frames after the last answer, for what the screens do once they hear of it.
constexpr int kAfterwards = 3;
constexpr auto kPatience = std::chrono::minutes(3);

/// Signs patches as their publisher does, with a key of its own.
class Publisher {
public:
    std::string publicKey() const {
        unsigned char* der = nullptr;
        const int length = i2d_PUBKEY(_key.get(), &der);
        std::string bytes(reinterpret_cast<const char*>(der), static_cast<std::size_t>(length));
        OPENSSL_free(der);
        return core::encodeBase64(bytes);
    }
    std::string sign(std::string_view content) const {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        std::string signature(EVP_PKEY_get_size(_key.get()), '\0');
        std::size_t length = signature.size();
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, _key.get());
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(content.data()), content.size());
        signature.resize(length);
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                             EVP_PKEY_free};
};

std::string randomBytes(std::size_t count, std::mt19937_64& random) {
    std::string bytes(count, '\0');
    for (std::size_t at = 0; at + sizeof(std::uint64_t) <= count; at += sizeof(std::uint64_t)) {
        const std::uint64_t word = random();
        std::memcpy(bytes.data() + at, &word, sizeof(word));
    }
    return bytes;
}

/// A whole patch to version 29: its files, stored as they are, and the manifest that holds after it.
std::string makePatch(std::size_t bytes) {
    const platform::TemporaryFolder folder;
    const std::string path = folder.path() + "patch.zip";
    std::mt19937_64 random(1);
    std::deque<std::string> contents{R"({"core": 1, "cpp_version": 1, "res_version": 29})"};
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, "src/flist_download.json",
                 zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0), 0);
    for (int file = 0; file < kSoundPatchFiles; ++file) {
        const std::string& content = contents.emplace_back(randomBytes(bytes / kSoundPatchFiles, random));
        const std::string name = fmt::format("res/bench/sound{}.mp3", file);
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return platform::FileUtil(folder.path()).getTextFileContent(path);
}

/// The game server, the update server and the download host in one, on loopback. Each answers requests by the last
/// part of their path, with what was served under it last.
class LoopbackHosts {
public:
    LoopbackHosts() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            this->answer(request.path.substr(request.path.rfind('/') + 1), response);
        };
        _server.Post(".*", answer);
        _server.Get(".*", answer);
        _server.set_keep_alive_max_count(1);  // An idle connection would hold up the end.
        _url = fmt::format("http://127.0.0.1:{}/", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackHosts() { _server.stop(); }

    /// Ends in "/".
    const std::string& url() const { return _url; }
    void serve(const std::string& name, std::string body) {
        const std::scoped_lock lock(_mutex);
        _bodies[name] = std::make_shared<const std::string>(std::move(body));
    }
    /// Serves bytes under the name for as long as the game takes them.
    void serveEndless(const std::string& name) {
        const std::scoped_lock lock(_mutex);
        _bodies[name] = nullptr;
    }
    std::size_t endlessBytesServed() const { return _endlessBytesServed; }

private:
    static constexpr std::size_t kChunkBytes = 1 << 20;

    void answer(const std::string& name, httplib::Response& response) {
        std::shared_ptr<const std::string> body;
        {
            const std::scoped_lock lock(_mutex);
            const auto found = _bodies.find(name);
            if (found == _bodies.end()) return void(response.status = 404);
            body = found->second;
        }
        const auto endless = [this](std::size_t, std::size_t length, httplib::DataSink& sink) {
            const std::string chunk(std::min(length, kChunkBytes), 'z');
            if (!sink.write(chunk.data(), chunk.size())) return false;
            _endlessBytesServed += chunk.size();
            return true;
        };
        const auto whole = [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(body->data() + offset, std::min(length, kChunkBytes));
        };
        if (!body) return response.set_content_provider(kEndlessBytes, "application/octet-stream", endless);
        response.set_content_provider(body->size(), "application/octet-stream", whole);
    }

    httplib::Server _server;
    std::string _url;
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const std::string>> _bodies;
    std::atomic<std::size_t> _endlessBytesServed = 0;
    std::jthread _thread;
};

/// Runs frames from `act` until every answer has come and been dealt with, and a few more.
Json measure(harness::Harness& game, const std::function<void()>& act) {
    FrameMeter meter(game);
    act();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        meter.step();
    } while (!game.http().isIdle() && std::chrono::steady_clock::now() < deadline);
    if (!game.http().isIdle()) throw std::runtime_error("an answer never came");
    for (int frame = 0; frame < kAfterwards; ++frame) meter.step();
    return meter.report();
}

Json giftReply(int items) {
    auto list = Json::list();
    for (int item = 0; item < items; ++item) list.push(Json::object({{"type", 1 + item % 11}, {"count", 1}}));
    return Json::object({{"errorcode", 0}, {"items", list}});
}

/// Open from an hour ago for a day, with ids as the server makes them: the hour of the start, the kind and the row.
struct Period {
    core::Seconds start;

    std::int64_t id(int kind, int row) const { return (start / core::kHour * 100 + kind) * 100'000 + row; }
    Json window(std::string_view idName, std::int64_t id) const {
        return Json::object({{idName, id}, {"startTime", start}, {"endTime", start + core::kDay}});
    }
};

Json packsReply(const Period& period, int rows) {
    constexpr int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99};
    auto list = Json::list();
    for (int row = 0; row < rows; ++row) {
        const int kind = kinds[row % std::size(kinds)];
        auto record = period.window("gift", period.id(kind, 1 + row % 99));
        list.push(kind == 99 ? record.add("order", "1,2,3,4,5,6,7") : record);
    }
    return list;
}

Json activitiesReply(const Period& period, int rows) {
    auto list = Json::list();
    for (int row = 0; row < rows; ++row) {
        const int kind = 1 + row % 6;
        list.push(period.window("level", period.id(kind, row)).add("openLevel", Json::list({1 + row % 500})));
    }
    return list;
}

Json tasksReply(const Period& period, int rows) {
    constexpr int kinds[] = {1, 2, 4};
    auto list = Json::list();
    for (int row = 0; row < rows; ++row) {
        const int kind = kinds[row % std::size(kinds)];
        list.push(period.window("event", period.id(kind, row)).add("type", kind).add("buy", 10).add("reward", 5));
    }
    return list;
}

Json updateInfo(const Json& resources, int resVersion) {
    return Json::object({{"current", Json::object({{"coreversion", 1}, {"cppversion", 1}, {"resversion", resVersion}})},
                         {"resources", resources},
                         {"updateurl", ""}});
}

/// Patches that the host does not have, so that the chain ends at the first.
Json patchList(int count) {
    auto list = Json::list();
    for (int patch = 0; patch < count; ++patch) {
        const std::string file = fmt::format("missing-{}.zip", kPackageResVersion + 1 + patch);
        list.push(Json::object({{"file", file}, {"md5", core::md5(file)}, {"size", 1'000'000}}));
    }
    return updateInfo(list, kPackageResVersion + count);
}

/// Serves one patch under `file`, and lists it.
void publish(LoopbackHosts& hosts, const std::string& file, std::string zip, std::string signature,
             std::int64_t announcedBytes) {
    const Json entry = Json::object({{"file", file}, {"md5", core::md5(zip)}, {"size", announcedBytes}});
    hosts.serve(file, std::move(zip));
    hosts.serve(file + ".sig", std::move(signature));
    hosts.serve("resource.php", updateInfo(Json::list({entry}), kPackageResVersion + 1).dump());
}

/// As many rows as fit into `bytes`.
std::string fitted(const std::function<Json(int rows)>& reply, std::size_t bytes) {
    constexpr int kSample = 1000;
    // Later rows are a little longer, since their numbers have more digits.
    constexpr double kSlack = 0.97;
    const std::size_t sampleBytes = reply(kSample).dump().size();
    int rows = static_cast<int>(kSlack * static_cast<double>(bytes) / static_cast<double>(sampleBytes) * kSample);
    std::string text = reply(rows).dump();
    while (text.size() > bytes) text = reply(--rows).dump();
    return text;
}

/// With `bytes`, as many rows as fit into that many; otherwise `rows`.
Json measureCalendar(harness::Harness& game, LoopbackHosts& hosts, int rows, std::size_t bytes = 0) {
    player::ServerManager& server = game.game().player().serverManager;
    const Period period{game.clock().now() - core::kHour};
    const auto serve = [&](const std::string& name, Json (*reply)(const Period&, int)) {
        const auto withRows = [&](int count) { return reply(period, count); };
        hosts.serve(name, bytes > 0 ? fitted(withRows, bytes) : withRows(rows).dump());
    };
    serve("activitygifttime.php", packsReply);
    serve("activityleveltime.php", activitiesReply);
    serve("activityeventtime.php", tasksReply);
    return Json::object({{"packs", measure(game, [&server] { server.askForGiftTime(); })},
                         {"activities", measure(game, [&server] { server.askForActivityTime(); })},
                         {"tasks", measure(game, [&server] { server.askForEventTime(); })}});
}

/// The sizes of one list that are measured: the longest that a sound server sends, as many rows as fit into the
/// longest answer that the game reads, and a flood.
struct ListSizes {
    int sound;
    std::size_t crowdedBytes;
    int flooded;
};

/// Adds `name`, `name_crowded` and `name_flooded`: `act` measured with `endpoint` answering each size of `reply`.
void measureSizes(Json& report, harness::Harness& game, LoopbackHosts& hosts, const std::string& endpoint,
                  const std::string& name, const std::function<Json(int rows)>& reply, ListSizes sizes,
                  const std::function<void()>& act) {
    hosts.serve(endpoint, reply(sizes.sound).dump());
    report.add(name, measure(game, act));
    hosts.serve(endpoint, fitted(reply, sizes.crowdedBytes));
    report.add(name + "_crowded", measure(game, act));
    hosts.serve(endpoint, reply(sizes.flooded).dump());
    report.add(name + "_flooded", measure(game, act));
}

/// The answers to the start of a fresh game against `host`. The game starts and shows its map with every request
/// held, so that what the start costs of its own is left out; then the requests go out at once, and every frame counts
/// until the game has heard every answer.
Json measureStart(const HostileHost& host) {
    harness::Options options;
    options.render = true;
    options.server = host.url();
    options.waitsForServer = false;
    options.writesAside = true;
    harness::Harness game(options);
    game.http().hold(platform::ScriptedHttp::kAnyEndpoint);
    constexpr double kStartSeconds = 5;
    game.run(kStartSeconds);
    return measure(game, [&game] { game.http().release(platform::ScriptedHttp::kAnyEndpoint); });
}

/// Each shape that no sound server sends, as long as the longest answer that the game takes.
std::vector<std::pair<std::string, WireAnswer>> hostileShapes() {
    // As long as the longest answer that any endpoint takes.
    const std::size_t longest = std::ranges::max(core::kEndpoints, {}, &core::Endpoint::longestAnswer).longestAnswer;
    constexpr std::size_t kDeep = 1'000'000;
    constexpr std::size_t kZippedBytes = 4'000'000;
    std::vector<std::pair<std::string, WireAnswer>> shapes;
    shapes.emplace_back("flat", shape::flatList(longest - 1));
    shapes.emplace_back("nested_1m", shape::nestedLists(kDeep));
    shapes.emplace_back("nested_longest", shape::nestedLists(longest / 2 - 1));
    shapes.emplace_back("gzip_transfer", shape::gzipTransfer(kZippedBytes));
    return shapes;
}

/// Each hostile shape on the game's own endpoint `p.php` alone, and on every endpoint that the start asks at once.
Json measureHostileShapes() {
    HostileHost host;
    Json report = Json::object();
    for (const auto& [name, answer] : hostileShapes()) {
        host.clear();
        host.serve("p.php", answer);
        report.add(std::string(name) + "_p", measureStart(host));
        host.serve("*", answer);
        report.add(std::string(name) + "_all", measureStart(host));
    }
    auto asked = Json::list();
    for (const std::string& endpoint : host.requested()) asked.push(endpoint);
    return report.add("requests", asked);
}

/// A sound cloud copy, signed as this game signs one, of `bytes` in all: the longest that a request brings has a
/// forged digest, which spares the profile's parse.
std::string soundCloudCopy(const player::GameServer& server, std::size_t bytes) {
    const auto envelopeOf = [&server](std::size_t letters) {
        const std::string plain =
            R"({"dataVersion":1,"user":{"curLevel":2,"name":")" + std::string(letters, 'a') + R"("}})";
        return Json::object({{"userData", plain}, {"md5Digest", server.cloudDigest(plain)}}).dump();
    };
    const std::size_t overhead = envelopeOf(0).size();
    return envelopeOf(bytes > overhead ? bytes - overhead : 0);
}

/// Asks for the cloud copy and reads it as the login does: its envelope, its digest and the profile inside, aside.
void askForCloudCopy(player::GameServer& server, bool& isTaken) {
    const std::function<player::CloudAnswer(std::string)> read = [seal = server.cloudSeal()](std::string answer) {
        return player::readCloudAnswer(std::move(answer), seal);
    };
    const std::function<void(const player::CloudAnswer&)> onRead = [&isTaken](const player::CloudAnswer& answer) {
        isTaken = answer.kind == player::CloudAnswer::Kind::sound;
    };
    server.postToRead("loaddata.php", {}, read, onRead, {});
}

/// Adds `longest_answers`: for every endpoint of the game server, the frames from the request until its longest answer,
/// as the real server builds it, has come and been parsed as the game parses it.
void measureLongestAnswers(Json& report, harness::Harness& game, LoopbackHosts& hosts) {
    player::GameServer& server = game.game().player().gameServer;
    auto rows = Json::object();
    for (const harness::LongestAnswer& longest : harness::longestAnswers()) {
        harness::SharedServer builder(longest.serverSettings());
        std::string answer = longest.build(builder);
        if (longest.endpoint == "loaddata.php") answer = soundCloudCopy(server, answer.size());
        const std::size_t bytes = answer.size();
        hosts.serve(std::string(longest.endpoint), std::move(answer));
        bool isTaken = false;
        const auto ask = [&] {
            if (longest.endpoint == "loaddata.php") return askForCloudCopy(server, isTaken);
            // As the game asks: the answer is parsed where it arrives, and the frame is handed the document.
            server.postForJson(longest.endpoint, {}, [&isTaken](const core::JsonReader&) { isTaken = true; }, {});
        };
        rows.add(longest.endpoint, measure(game, ask).add("bytes", bytes).add("taken", isTaken));
    }
    report.add("longest_answers", rows);
}

/// The answers of one shape for a game in a window, by endpoint ("*" for every one): those above, a flat list at each
/// endpoint's own bound and one byte past it, the deepest list as long as the longest answer that any endpoint took
/// before each had its bound, and chunks without end.
std::vector<std::pair<std::string, WireAnswer>> windowShape(const std::string& name) {
    constexpr std::size_t kFormerLongest = 16 << 20;
    std::vector<std::pair<std::string, WireAnswer>> answers;
    if (name == "flat_at_bound" || name == "flat_past_bound") {
        const std::size_t past = name == "flat_past_bound" ? 1 : 0;
        for (const core::Endpoint& endpoint : core::kEndpoints) {
            answers.emplace_back(std::string(endpoint.name), shape::flatListOf(endpoint.longestAnswer + past));
        }
    } else if (name == "nested_16mib") {
        answers.emplace_back("*", shape::nestedLists(kFormerLongest / 2 - 1));
    } else if (name == "endless_chunked") {
        answers.emplace_back("*", shape::endlessChunks());
    } else if (name == "interim_flood") {
        answers.emplace_back("*", shape::interimFlood(kFormerLongest));
    } else {
        for (auto& [shapeName, answer] : hostileShapes()) {
            if (shapeName == name) answers.emplace_back("*", std::move(answer));
        }
    }
    return answers;
}

}  // namespace

std::vector<std::string> shapeNames() {
    return {"flat",         "nested_1m",       "nested_longest", "gzip_transfer", "flat_at_bound", "flat_past_bound",
            "nested_16mib", "endless_chunked", "interim_flood"};
}

void serveUntilStopped(const std::string& name) {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    HostileHost host;
    for (auto& [endpoint, answer] : windowShape(name)) host.serve(endpoint, std::move(answer));
    fmt::print("{}\n", host.url());
    std::fflush(stdout);
    int stop = 0;
    sigwait(&stops, &stop);
}

core::Json measureLongReplies() {
    LoopbackHosts hosts;
    const Publisher publisher;
    harness::Options options;
    options.render = true;
    options.server = hosts.url();
    options.waitsForServer = false;
    options.writesAside = true;
    options.config.patchPublicKey = publisher.publicKey();
    harness::Harness game(options);
    constexpr double kCoverSeconds = 4;
    game.run(kCoverSeconds);
    harness::keepMapScreensOnly(game);
    harness::showMap(game);
    player::Services& player = game.game().player();
    const auto askForPatches = [&game] { game.game().appLauncher().retrieveUpdateInfoFromServer(); };
    const auto redeem = [&player] { player::sendGiftCode(player, "bench", [](player::GiftCodeResult) {}); };

    Json report = Json::object();
    measureSizes(report, game, hosts, "giftcode.php", "gift_code", giftReply,
                 {core::kMostGiftItems, kCrowdedGiftBytes, kFloodedGiftItems}, redeem);

    report.add("calendar", measureCalendar(game, hosts, core::kMostCalendarEntries));
    report.add("calendar_crowded", measureCalendar(game, hosts, 0, kCrowdedCalendarBytes));
    report.add("calendar_flooded", measureCalendar(game, hosts, kFloodedRows));

    measureSizes(report, game, hosts, "resource.php", "patch_list", patchList,
                 {core::kMostPatches, kCrowdedUpdateInfoBytes, kFloodedRows}, askForPatches);

    std::string zip = makePatch(kSoundPatchBytes);
    const std::string signature = publisher.sign(zip);
    const auto size = static_cast<std::int64_t>(zip.size());
    publish(hosts, "patch-29.zip", std::move(zip), signature, size);
    report.add("patch", measure(game, askForPatches));

    std::mt19937_64 random(2);
    publish(hosts, "unsigned-29.zip", randomBytes(kHostilePatchBytes, random), std::string(64, 's'),
            static_cast<std::int64_t>(kHostilePatchBytes));
    report.add("patch_unsigned", measure(game, askForPatches));

    publish(hosts, "endless-29.zip", "", signature, kAnnouncedBytes);
    hosts.serveEndless("endless-29.zip");
    report.add("patch_endless", measure(game, askForPatches).add("bytes_served", hosts.endlessBytesServed()));
    report.add("hostile_shapes", measureHostileShapes());
    measureLongestAnswers(report, game, hosts);
    return report.add("peak_rss_mib", peakRssMib());
}

}  // namespace bench
