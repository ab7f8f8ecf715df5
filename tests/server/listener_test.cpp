#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <list>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "server/listener.h"
#include "server/raw_client.h"
#include "server/server_fixture.h"
#include "server/storage/database.h"
#include "support/heap.h"
#include "support/small_disk.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Eq;
using testing::HasSubstr;
using testing::StartsWith;

struct Listening : ServerFixture {
    /// On one thread unless asked, so that connections are taken in the order in which they were opened.
    void listen(ListenOptions options, int threads = 1) {
        options.threads = threads;
        listener = *Listener::start(*service, options);
        port = std::stoi(listener->url().substr(listener->url().rfind(':') + 1));
    }
    std::string ask(const serverrig::Post& post) const {
        const RawClient client(port);
        client.send(postOf(post));
        return client.rest();
    }

    /// In twenty pieces, 100 ms apart, as a poor link sends it.
    static void sendSlowly(const RawClient& client, std::string_view bytes) {
        for (std::size_t sent = 0; sent < bytes.size(); sent += bytes.size() / 20 + 1) {
            client.send(bytes.substr(sent, bytes.size() / 20 + 1));
            std::this_thread::sleep_for(100ms);
        }
    }

    /// A patch of that many bytes, as the listener serves it.
    std::string servePatch(std::size_t size) {
        std::string content(size, '\0');
        std::mt19937 random(size);
        for (char& byte : content) byte = static_cast<char>(random());
        write("patch-29.zip", content);
        write("patch-29.zip.sig", "signed");
        restart(R"({"patchFolder": "."})");
        return content;
    }
    static std::size_t residentBytes() {
        std::size_t pages = 0;
        std::size_t resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }

    /// What the kernel holds to be sent on the server's connections.
    std::size_t queuedBySockets() const {
        std::ifstream table("/proc/net/tcp");
        std::string line;
        std::getline(table, line);
        std::size_t queued = 0;
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues;
            fields >> slot >> local >> remote >> state >> queues;
            if (std::stoi(local.substr(local.find(':') + 1), nullptr, 16) != port) continue;
            queued += std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
        }
        return queued;
    }

    std::unique_ptr<Listener> listener;
    int port = 0;
    const serverrig::Post time = posts.form("p.php", {{"userid", "ann"}});
};

TEST_F(Listening, SlowAndIdleClientsCostASocketAndNotAThread) {
    listen({});
    std::vector<RawClient> slow;
    for (int client = 0; client < 20; ++client) {
        const std::string from = fmt::format("127.0.1.{}", client);
        slow.emplace_back(port, from.c_str()).send(postOf(time).substr(0, 40));
        slow.emplace_back(port, from.c_str()).send(postOf(time).substr(0, postOf(time).size() - 3));
        slow.emplace_back(port, from.c_str());
    }
    EXPECT_THAT(ask(time), HasSubstr("currenttime"));
}

TEST_F(Listening, AnAddressPastItsShareIsRefusedAndAnotherIsServedAsBefore) {
    // A thousand players with a score for every level: their records answer 8.7 MB, more than a socket takes.
    const serverrig::Ids everybody = addLargestScores();
    const serverrig::Post scores = posts.form("loadscore.php", {{"facebookids", core::Json::listOf(everybody).dump()}});
    const serverrig::Post padded = posts.form("p.php", {{"userid", "ann"}, {"pad", std::string(40 << 10, 'p')}});
    servePatch(16 << 20);
    const std::string download = "GET /resource/1/k7/patch-29.zip HTTP/1.1\r\nHost: farm\r\n\r\n";
    struct Case {
        const char* budget;
        ListenOptions options;
        /// What the first address holds of the budget.
        std::function<std::vector<RawClient>(int port)> hold;
        serverrig::Post next;
        /// Refused by closing, before anything is read.
        bool isClosed = false;
    };
    const Case cases[] = {
        // Posts whose heads are in and whose bodies still come: a connection that has stalled, or that has sent
        // nothing yet, would give way.
        {"connections",
         {.connections = {3, 64}},
         [&](int port) {
             std::vector<RawClient> coming;
             const std::string post = postOf(time);
             for (int client = 0; client < 3; ++client)
                 coming.emplace_back(port, "127.0.0.2").send(post.substr(0, post.size() - 3));
             return coming;
         },
         time,
         true},
        {"requests",
         {.requests = {2, 64}},
         [&](int port) {
             std::vector<RawClient> unread;
             for (int client = 0; client < 2; ++client) unread.emplace_back(port, "127.0.0.2", true).send(download);
             return unread;
         },
         time},
        {"bytes of bodies",
         {.bodyBytes = {64 << 10, 64 << 20}},
         [&](int port) {
             std::vector<RawClient> sending;
             const std::string post = postOf(padded);
             sending.emplace_back(port, "127.0.0.2").send(post.substr(0, post.size() - 100));
             return sending;
         },
         padded},
        {"bytes of answers",
         {.answerBytes = {12 << 20, 64 << 20}},
         [&](int port) {
             std::vector<RawClient> unread;
             unread.emplace_back(port, "127.0.0.2", true).send(postOf(scores));
             return unread;
         },
         scores},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.budget);
        listen(row.options);
        const std::vector<RawClient> holding = row.hold(port);
        std::this_thread::sleep_for(200ms);  // Until all are taken.
        const RawClient next(port, "127.0.0.2");
        next.send(postOf(row.next));
        const std::string refusal = next.rest();
        if (row.isClosed) {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_THAT(refusal, StartsWith("HTTP/1.1 503"));
            EXPECT_THAT(refusal, HasSubstr("Retry-After: "));
        }
        const RawClient other(port, "127.0.0.3");
        other.send(postOf(row.next));
        EXPECT_THAT(other.rest().substr(0, 12), Eq("HTTP/1.1 200"));
        for (const RawClient& client : holding) EXPECT_FALSE(client.isClosedWithin(0ms));
        listener.reset();
    }
}

TEST_F(Listening, PastATotalTheAddressThatHoldsTheMostGivesWay) {
    const serverrig::Post padded = posts.form("p.php", {{"userid", "ann"}, {"pad", std::string(40 << 10, 'p')}});
    struct Case {
        const char* budget;
        ListenOptions options;
        /// Opens a connection that holds some of the budget.
        std::function<RawClient(int port, const char* from)> hold;
    };
    const Case cases[] = {
        {"connections", {.connections = {3, 4}}, [](int port, const char* from) { return RawClient(port, from); }},
        // Four bodies of 41 kB fit, five do not.
        {"bytes of bodies",
         {.bodyBytes = {128 << 10, 165'000}},
         [&](int port, const char* from) {
             RawClient sending(port, from);
             const std::string post = postOf(padded);
             sending.send(post.substr(0, post.size() - 100));
             return sending;
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.budget);
        listen(row.options);
        std::vector<RawClient> most;
        for (int client = 0; client < 3; ++client) most.push_back(row.hold(port, "127.0.0.2"));
        const RawClient fewer = row.hold(port, "127.0.0.3");
        std::this_thread::sleep_for(200ms);  // Until all are taken.
        const RawClient newer(port, "127.0.0.4");
        newer.send(postOf(padded));
        EXPECT_THAT(newer.rest().substr(0, 12), Eq("HTTP/1.1 200"));
        EXPECT_TRUE(most[0].isClosedWithin(2s));
        EXPECT_FALSE(fewer.isClosedWithin(100ms));
        EXPECT_FALSE(most[2].isClosedWithin(0ms));
        listener.reset();
    }
}

TEST_F(Listening, AGameIsServedWhileThousandsOfAddressesHoldAConnectionEachThatHasStalled) {
    constexpr int kAddresses = 2000;
    // Both ends of each connection are in this process.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 3 * kAddresses));
    setrlimit(RLIMIT_NOFILE, &files);
    listen({.connections = {kMostAGameAsks, kAddresses}}, 4);
    std::vector<RawClient> idle;
    for (int address = 0; address < kAddresses; ++address) {
        idle.push_back(RawClient::attempt(port, fmt::format("127.1.{}.{}", address / 250, 1 + address % 250).c_str()));
    }
    EXPECT_EQ(std::ranges::count_if(idle, &RawClient::isOpen), kAddresses);
    std::this_thread::sleep_for(2500ms);  // Until every one has stalled.
    // A game that has two posts under way at once.
    for (int round = 0; round < 10; ++round) {
        const RawClient first(port, "127.0.0.9");
        const RawClient second(port, "127.0.0.9");
        first.send(postOf(time));
        second.send(postOf(time));
        EXPECT_THAT(first.rest(), HasSubstr("currenttime"));
        EXPECT_THAT(second.rest(), HasSubstr("currenttime"));
    }
}

TEST_F(Listening, ASoundClientIsServedBesideSlowlorisConnectionsOfItsOwnAddress) {
#if defined(__SANITIZE_ADDRESS__)
    // The crowd reopens hundreds of connections in the time that an instrumented server takes to read one head, so
    // the sound client's connection is the oldest without a head before its own is read: what is tried here is the
    // order in which they give way, which the ledger's table tries without sockets.
    GTEST_SKIP() << "a race of the crowd against the instrumented server's reading";
#endif
    listen({}, 4);
    // Three hundred from the sound client's own address, more than its share, each sending a head that never ends
    // and asking again as soon as it is closed.
    std::atomic<bool> isCrowding = true;
    std::jthread crowd([&] {
        std::list<RawClient> open;
        while (isCrowding) {
            std::erase_if(open, [](const RawClient& client) { return client.isClosedWithin(0ms); });
            while (open.size() < 300) {
                if (RawClient next = RawClient::attempt(port, "127.0.0.1"); next.isOpen())
                    open.emplace_back(std::move(next)).send(postOf(time).substr(0, 40));
            }
            std::this_thread::sleep_for(1ms);
        }
    });
    std::this_thread::sleep_for(500ms);
    for (int request = 0; request < 20; ++request) EXPECT_THAT(ask(time), HasSubstr("currenttime"));
    isCrowding = false;
}

TEST_F(Listening, ASlowUploadIsStoredWhileOtherAddressesFloodConnections) {
    listen({.connections = {8, 24}});
    std::atomic<bool> isFlooding = true;
    std::vector<std::jthread> floods;
    for (int address = 0; address < 4; ++address) {
        floods.emplace_back([&, from = fmt::format("127.0.2.{}", address)] {
            std::list<RawClient> open;
            while (isFlooding) {
                std::erase_if(open, [](const RawClient& client) { return client.isClosedWithin(0ms); });
                if (open.size() < 12) {
                    if (RawClient next = RawClient::attempt(port, from.c_str()); next.isOpen())
                        open.push_back(std::move(next));
                }
                std::this_thread::sleep_for(1ms);
            }
        });
    }
    const std::string save = "slow save " + std::string(8 << 10, 's');
    const std::string upload = postOf(posts.cloudCopy("77", save));
    const RawClient slow(port, "127.0.0.9");
    sendSlowly(slow, upload);
    EXPECT_THAT(slow.rest(), StartsWith("HTTP/1.1 200"));
    isFlooding = false;
    floods.clear();
    EXPECT_NE(tell(posts.form("loaddata.php", {{"facebookid", "77"}})).find(save), std::string::npos);
}

TEST_F(Listening, ASlowUploadIsStoredWhileOtherAddressesHoldBodiesAsLongAsItsOwnOrShorter) {
    const std::string save = "slow save " + std::string(40 << 10, 's');
    const std::string upload = postOf(posts.cloudCopy("77", save));
    // Held bodies shorter than the upload leave it the address that holds the most once most of it has come.
    for (const std::size_t heldSave : {save.size(), save.size() * 3 / 4}) {
        SCOPED_TRACE(heldSave);
        const std::string other = postOf(posts.cloudCopy("77", "slow save " + std::string(heldSave - 10, 's')));
        // Four such bodies fit; more come, each sent at once but for its end, from addresses of their own.
        listen({.bodyBytes = {2 * upload.size(), 4 * upload.size()}});
        std::atomic<bool> isHolding = true;
        std::jthread holders([&] {
            std::list<RawClient> held;
            for (int address = 0; isHolding; ++address) {
                std::erase_if(held, [](const RawClient& client) { return client.isClosedWithin(0ms); });
                if (held.size() < 8) {
                    RawClient next = RawClient::attempt(port, fmt::format("127.0.2.{}", 1 + address % 250).c_str());
                    if (next.isOpen()) held.emplace_back(std::move(next)).send(other.substr(0, other.size() - 16));
                }
                std::this_thread::sleep_for(20ms);
            }
        });
        const RawClient slow(port, "127.0.0.9");
        sendSlowly(slow, upload);
        EXPECT_THAT(slow.rest(), StartsWith("HTTP/1.1 200"));
        isHolding = false;
        holders = {};
        EXPECT_NE(tell(posts.form("loaddata.php", {{"facebookid", "77"}})).find(save), std::string::npos);
        listener.reset();
    }
}

TEST_F(Listening, ASlowUploadIsStoredBesideACrowdOfBodiesThatNeverStallFromManyAddresses) {
    listen({.spoolFolder = folder.path() + "spool"}, 4);
    const std::string crowdPost = postOf(posts.cloudCopy("88", std::string(700'000, 'c')));
    const std::string save = "slow save " + std::string(kLargestBody - 2048, 's');
    const std::string upload = postOf(posts.cloudCopy("77", save));
    const std::size_t before = support::allocatedBytes();
    // Eighty addresses send 400 kB of their bodies at once, more than the memory of bodies held, and then 8 % of
    // them a second: they never stall, and none ends within the test.
    std::vector<RawClient> crowd;
    for (int address = 0; address < 80; ++address) {
        crowd.emplace_back(port, fmt::format("127.0.4.{}", 1 + address).c_str())
            .send(std::string_view(crowdPost).substr(0, 400'000));
    }
    std::atomic<bool> isSending = true;
    std::atomic<std::size_t> peak = 0;
    std::jthread sending([&] {
        for (std::size_t sent = 400'000; isSending; sent += 5'600) {
            for (const RawClient& client : crowd) client.send(std::string_view(crowdPost).substr(sent, 5'600));
            for (int look = 0; look < 10; ++look) {
                peak = std::max<std::size_t>(peak, support::allocatedBytes());
                std::this_thread::sleep_for(10ms);
            }
        }
    });
    const RawClient slow(port, "127.0.0.9");
    sendSlowly(slow, upload);
    EXPECT_THAT(slow.rest(), StartsWith("HTTP/1.1 200"));
    isSending = false;
    sending = {};
    // The crowd's bodies alone are 32 MB; the upload is read back whole, and parsed, as it is answered.
    EXPECT_LT(peak - before, 8 * kLargestBody);
    for (const RawClient& client : crowd) EXPECT_FALSE(client.isClosedWithin(0ms));
    EXPECT_NE(tell(posts.form("loaddata.php", {{"facebookid", "77"}})).find(save), std::string::npos);
}

TEST_F(Listening, TheSpoolIsTheServersOwnAndKeepsNoFileOnceItsRequestEnds) {
    const std::string spool = folder.path() + "spool";
    // What the process holds open in the spool, which has no name there.
    const auto spooled = [&] {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            count += std::filesystem::read_symlink(entry.path(), error).string().starts_with(spool + "/");
        }
        return count;
    };
    std::filesystem::create_directory(spool);
    std::filesystem::permissions(spool, std::filesystem::perms::owner_all);
    write("spool/spooled-1-1", "left by a server that was killed");
    write("spool/notes", "the operator's");
    listen({.spoolFolder = spool});
    EXPECT_FALSE(std::filesystem::exists(spool + "/spooled-1-1"));
    EXPECT_TRUE(std::filesystem::exists(spool + "/notes"));

    const std::string upload = postOf(posts.cloudCopy("77", std::string(100 << 10, 's')));
    const RawClient client(port);
    client.send(std::string_view(upload).substr(0, upload.size() - 16));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(spooled(), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(spool), {}), 1);
    client.send(std::string_view(upload).substr(upload.size() - 16));
    EXPECT_THAT(client.rest(), StartsWith("HTTP/1.1 200"));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(spooled(), 0);
    listener.reset();

    // A folder that others may write in, or a link to one, is not the server's own.
    std::filesystem::permissions(spool, std::filesystem::perms::others_write, std::filesystem::perm_options::add);
    EXPECT_FALSE(Listener::start(*service, {.spoolFolder = spool}));
    std::filesystem::permissions(spool, std::filesystem::perms::owner_all);
    std::filesystem::create_directory_symlink(spool, folder.path() + "link");
    EXPECT_FALSE(Listener::start(*service, {.spoolFolder = folder.path() + "link"}));
}

TEST_F(Listening, ABodyRefusedForItsBudgetHoldsNoneOfItsBufferWhileItsRestIsRead) {
    listen({.bodyBytes = {2 * kLargestBody, 2 * kLargestBody}}, 4);
    const std::string upload = postOf(posts.cloudCopy("77", std::string(kLargestBody - 1024, 's')));
    const std::size_t before = support::allocatedBytes();
    // Each sent at once but for its end, which never comes: fifty times what the total holds.
    std::vector<RawClient> holders;
    for (int client = 0; client < 100; ++client) {
        holders.emplace_back(port, fmt::format("127.0.2.{}", 1 + client).c_str());
        holders.back().send(std::string_view(upload).substr(0, upload.size() - 16));
    }
    std::this_thread::sleep_for(500ms);  // Until all of it is read.
    EXPECT_LT(support::allocatedBytes() - before, 2 * 2 * kLargestBody);
}

TEST_F(Listening, LongAnswersThatWaitForTheDatabaseLeaveRoomForOtherAddresses) {
    const serverrig::Ids everybody = addLargestScores();
    const std::string longest =
        postOf(posts.form("loadscore.php", {{"facebookids", core::Json::listOf(everybody).dump()}}));
    const std::string few = postOf(posts.form(
        "loadscore.php", {{"facebookids", core::Json::listOf(serverrig::Ids{"player1", "player2"}).dump()}}));
    // Room for two of the longest answers, which four addresses ask for without end on threads of their own.
    listen({.answerBytes = {12 << 20, 20 << 20}}, 6);
    // Stopped also when an assertion ends the test early.
    struct Loops {
        std::atomic<bool> isAsking = true;
        std::vector<std::jthread> threads;
        ~Loops() { isAsking = false; }
    } loops;
    for (int address = 0; address < 4; ++address) {
        loops.threads.emplace_back([&, from = fmt::format("127.0.2.{}", address)] {
            while (loops.isAsking) {
                const RawClient client = RawClient::attempt(port, from.c_str());
                client.send(longest);
                client.rest();
            }
        });
    }
    std::this_thread::sleep_for(200ms);
    for (int ask = 0; ask < 40; ++ask) {
        const RawClient client(port, "127.0.0.9");
        client.send(few);
        ASSERT_THAT(client.rest().substr(0, 12), Eq("HTTP/1.1 200")) << "ask " << ask;
    }
}

TEST_F(Listening, ASoundCloudCopyIsAnsweredWhileManyAddressesHoldTheAnswersTotal) {
    servePatch(1 << 20);
    const std::string longest = "a long save " + std::string(kLargestBody - 2048, 'l');
    const std::string usual = "a usual save " + std::string(8 << 10, 'u');
    tell(posts.cloudCopy("88", longest));
    tell(posts.cloudCopy("77", usual));
    const std::string copy = postOf(posts.form("loaddata.php", {{"facebookid", "88"}}));
    const std::string download = "GET /resource/1/k7/patch-29.zip HTTP/1.1\r\nHost: farm\r\n\r\n";
    struct Case {
        const char* crowd;
        int addresses;
        std::string request;
        /// What each of them takes of its answer every 100 ms.
        std::size_t reads;
    };
    // Each row is, at the test's scale, more than the total holds of the answers as long as they are.
    const Case cases[] = {
        {"reading nothing of the longest copy", 30, copy, 0},
        {"reading the longest copy just above the floor", 30, copy, 1'700},
        {"reading nothing of a file", 300, download, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.crowd);
        listen({.connections = {kMostAGameAsks, 1024},
                .requests = {kMostAGameAsks, 1024},
                .answerBytes = {everyLongestAnswer(), 4 << 20},
                .spoolFolder = folder.path() + "spool"},
               4);
        std::vector<RawClient> crowd;
        for (int address = 0; address < row.addresses; ++address) {
            const std::string from = fmt::format("127.0.{}.{}", 5 + address / 250, 1 + address % 250);
            crowd.emplace_back(port, from.c_str(), true).send(row.request);
        }
        std::atomic<bool> isReading = true;
        std::jthread reading([&] {
            while (isReading) {
                if (row.reads > 0) {
                    for (const RawClient& client : crowd) client.some(row.reads, 0ms);
                }
                std::this_thread::sleep_for(100ms);
            }
        });
        std::this_thread::sleep_for(2500ms);  // Until each of them has taken what it takes at first.
        for (const std::string* save : {&usual, &longest}) {
            const RawClient sound(port, "127.0.0.9");
            sound.send(postOf(posts.form("loaddata.php", {{"facebookid", save == &usual ? "77" : "88"}})));
            const std::string answer = sound.rest();
            EXPECT_THAT(answer.substr(0, 12), Eq("HTTP/1.1 200"));
            EXPECT_NE(answer.find(*save), std::string::npos);
        }
        isReading = false;
        reading = {};
        listener.reset();
    }
}

TEST_F(Listening, WhatTheSpoolHoldsOnDiskLeavesASoundSaveTheDatabasesRoom) {
    const std::string copy(kLargestBody - 2048, 'c');
    const std::string save = "a sound save " + std::string(900'000, 's');
    struct Case {
        const char* crowd;
        /// Whose copies grow the database once the server has started.
        int players;
        int addresses;
        std::string request;
    };
    const std::string body = postOf(posts.cloudCopy("99", copy));
    // Each row's crowd alone would hold more than the disk has free.
    const Case cases[] = {
        {"reading nothing of answers of the longest copy", 1, 40,
         postOf(posts.form("loaddata.php", {{"facebookid", "100"}}))},
        {"holding back the end of near-whole bodies once the database has grown", 16, 20,
         body.substr(0, body.size() - 16)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.crowd);
        const support::SmallDisk small(folder.path(), "disk", 32 << 10);
        if (!small.isMounted()) GTEST_SKIP() << "a disk can't be mounted here";
        const std::string disk = folder.path() + "disk/server.db";
        auto shared = *Service::open(*load("{}"), disk, clock, 1);
        listener = *Listener::start(*shared, {.threads = 4, .spoolFolder = disk + "-spool"});
        port = std::stoi(listener->url().substr(listener->url().rfind(':') + 1));
        for (int player = 100; player < 100 + row.players; ++player)
            EXPECT_THAT(ask(posts.cloudCopy(std::to_string(player), copy)), StartsWith("HTTP/1.1 200"));
        std::vector<RawClient> crowd;
        for (int address = 0; address < row.addresses; ++address)
            crowd.emplace_back(port, fmt::format("127.0.6.{}", 1 + address).c_str(), true).send(row.request);
        std::this_thread::sleep_for(2500ms);  // Until all of them have stalled.
        EXPECT_THAT(ask(posts.cloudCopy("77", save)), StartsWith("HTTP/1.1 200"));
        EXPECT_THAT(ask(posts.profile("ann", "ann", 1)), StartsWith("HTTP/1.1 200"));
        EXPECT_NE(ask(posts.form("loaddata.php", {{"facebookid", "77"}})).find(save), std::string::npos);
        crowd.clear();
        listener.reset();
    }
}

TEST_F(Listening, ACloudCopyHoldsRoomForItsOwnLengthAndNotForTheLongestThatACopyCanBe) {
    const std::string usual = "a usual save " + std::string(8 << 10, 'u');
    tell(posts.cloudCopy("77", usual));
    tell(posts.cloudCopy("88", std::string(kLargestBody - 2048, 'l')));
    listen({.answerBytes = {everyLongestAnswer(), 256 << 10}});
    EXPECT_NE(ask(posts.form("loaddata.php", {{"facebookid", "77"}})).find(usual), std::string::npos);
    EXPECT_THAT(ask(posts.form("loaddata.php", {{"facebookid", "88"}})), StartsWith("HTTP/1.1 503"));
}

TEST_F(Listening, APostThatWaitsForTheDatabaseHoldsNoneOfTheConnectionsOfItsThread) {
    servePatch(1 << 10);
    listen({});
    Database other(database);
    std::optional<Transaction> writing(std::in_place, other);
    const RawClient post(port, "127.0.0.2");
    post.send(postOf(posts.profile("ann", "ann", 1)));
    std::this_thread::sleep_for(100ms);
    // Read and answered by the thread that read the post, which waits for the other writer.
    const RawClient download(port, "127.0.0.3");
    download.send("GET /resource/1/k7/patch-29.zip HTTP/1.1\r\nHost: farm\r\n\r\n");
    EXPECT_THAT(download.rest(), StartsWith("HTTP/1.1 200"));
    writing.reset();
    EXPECT_THAT(post.rest(), StartsWith("HTTP/1.1 200"));
}

TEST_F(Listening, AStopAnswersThePostUnderWayAndClosesThoseThatWaitForAWorker) {
    listen({});
    Database other(database);
    const Transaction writing(other);
    const RawClient answering(port, "127.0.0.2");
    answering.send(postOf(posts.profile("ann", "ann", 1)));
    std::this_thread::sleep_for(100ms);
    const RawClient waiting(port, "127.0.0.3");
    waiting.send(postOf(posts.profile("bob", "bob", 1)));
    std::this_thread::sleep_for(100ms);
    listener.reset();
    EXPECT_THAT(answering.rest(), StartsWith("HTTP/1.1 500"));
    EXPECT_THAT(waiting.rest(), Eq(""));
}

TEST_F(Listening, AFileLargerThanTheAnswersBudgetIsSentWholeAPieceAtATime) {
    const std::string patch = servePatch(4 << 20);
    listen({.answerBytes = {128 << 10, 128 << 10}});
    std::vector<RawClient> downloads;
    for (int client = 0; client < 2; ++client) {
        downloads.emplace_back(port, "127.0.0.2")
            .send("GET /resource/1/k7/patch-29.zip HTTP/1.1\r\nHost: farm\r\n\r\n");
    }
    for (const RawClient& download : downloads) {
        const std::string answer = download.rest();
        ASSERT_THAT(answer, StartsWith("HTTP/1.1 200"));
        EXPECT_TRUE(answer.substr(answer.find("\r\n\r\n") + 4) == patch);
    }
}

TEST_F(Listening, UnreadDownloadsHoldLittleOfTheirFiles) {
    servePatch(16 << 20);
    listen({});
    const std::size_t before = residentBytes();
    std::vector<RawClient> unread;
    for (int client = 0; client < 20; ++client) {
        const std::string from = fmt::format("127.0.3.{}", client);
        unread.emplace_back(port, from.c_str(), true)
            .send("GET /resource/1/k7/patch-29.zip HTTP/1.1\r\nHost: farm\r\n\r\n");
    }
    std::this_thread::sleep_for(500ms);  // Until each has sent what its client takes.
    EXPECT_LT(residentBytes() - before, 64 << 20);
    // Left to itself, the kernel holds 150 kB for each.
    EXPECT_LE(queuedBySockets(), unread.size() * kSocketBuffer);
    for (const RawClient& download : unread) EXPECT_THAT(download.some(12), StartsWith("HTTP/1.1 200"));
}

TEST_F(Listening, AClientThatTakesItsAnswerMoreSlowlyThanTheFloorIsDropped) {
    servePatch(16 << 20);
    listen({.floorRate = 1 << 20, .slowStart = 300ms});
    const std::string request = "GET /resource/1/k7/patch-29.zip HTTP/1.1\r\nHost: farm\r\n\r\n";
    std::jthread quick([&] {
        const RawClient client(port, "127.0.0.3");
        client.send(request);
        const std::string answer = client.rest();
        EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, 16 << 20);
    });
    // At 40 kB a second.
    const RawClient slow(port, "127.0.0.2", true);
    slow.send(request);
    std::size_t taken = 0;
    for (std::string piece; !(piece = slow.some(4096)).empty(); std::this_thread::sleep_for(100ms)) {
        taken += piece.size();
    }
    EXPECT_LT(taken, 16 << 20);
    EXPECT_TRUE(slow.isClosedWithin(0ms));
}

TEST_F(Listening, ARequestMustBeWholeByItsDeadlineHoweverItTrickles) {
    listen({.wholeRequest = 300ms});
    const std::string request = postOf(time);
    const RawClient inHeaders(port);
    const RawClient inBody(port);
    inBody.send(request.substr(0, request.size() - 20));
    inHeaders.send(request.substr(0, 40));
    for (int byte = 0; byte < 100 && !inHeaders.isClosedWithin(50ms); ++byte) inHeaders.send("x");
    EXPECT_TRUE(inHeaders.isClosedWithin(0ms));
    EXPECT_TRUE(inBody.isClosedWithin(1s));
    EXPECT_THAT(ask(time), HasSubstr("currenttime"));
}

TEST_F(Listening, AHeaderTooLongOrTooManyOfThemAreRefused) {
    listen({});
    std::string lines;
    while (lines.size() < 64 << 10) lines += "X-Flood: flood\r\n";
    for (const std::string& headers : {lines, "X-Flood: " + lines}) {
        const RawClient flood(port);
        flood.send("POST /commonserver/service/p.php HTTP/1.1\r\n" + headers);
        EXPECT_THAT(flood.rest(), StartsWith("HTTP/1.1 431"));
    }
    EXPECT_THAT(ask(time), HasSubstr("currenttime"));
    // Twenty times the head that a game sends, with a body of the longest, is still read.
    const RawClient longHead(port);
    const std::string save(kLargestBody - 64, 'a');
    longHead.send(
        fmt::format("POST /commonserver/service/p.php HTTP/1.1\r\nHost: farm\r\nX-Long: {}\r\n"
                    "Content-Length: {}\r\n\r\n{}&{}",
                    std::string(4000, 'x'), time.body.size() + 1 + save.size(), time.body, save));
    EXPECT_THAT(longHead.rest(), HasSubstr("currenttime"));
}

/// The status of the answer after any "100 Continue", or 0 for none.
int statusOf(std::string_view reply) {
    if (reply.starts_with("HTTP/1.1 100 ")) reply.remove_prefix(reply.find("\r\n\r\n") + 4);
    return reply.starts_with("HTTP/1.1 ") && reply.size() >= 12 ? std::stoi(std::string(reply.substr(9, 3))) : 0;
}

TEST_F(Listening, WhatIsFramedOrAddressedOtherwiseThanAGameWritesItIsRefusedAtOnce) {
    listen({});
    const std::string body = time.body;
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    const auto post = [&](std::string_view headers, std::string_view rest = "") {
        return fmt::format("POST {} HTTP/1.1\r\nHost: farm\r\n{}\r\n{}", time.path, headers, rest);
    };
    const auto to = [&](std::string_view target) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: farm\r\n{}\r\n{}", target, length, body);
    };
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    const std::string large(2 << 20, 'x');
    const std::string largest = body + "&x=" + std::string(kLargestBody - body.size() - 3, 'x');
    using namespace std::string_literals;
    const struct {
        std::string request;
        int status;
    } cases[] = {
        // As games write them, and shapes that every reader reads alike.
        {postOf(time), 200},
        {fmt::format("POST {} HTTP/1.1\nHost: farm\nContent-Length: {}\n\n{}", time.path, body.size(), body), 200},
        {"\r\n" + postOf(time), 200},
        {post(fmt::format("Content-Length:\t0{}\r\n", body.size()), body), 200},
        {post(length + "X-Name: \xc3\xa9t\xc3\xa9\r\nExpect: 100-continue\r\n", body), 200},
        {fmt::format("POST {} HTTP/1.0\r\n{}\r\n{}", time.path, length, body), 200},
        {post(fmt::format("Content-Length: {}\r\n", largest.size()), largest), 200},
        {"GET /pictures/none.png HTTP/1.1\r\nHost: farm\r\n\r\n", 404},
        // The body's length: a body in parts, or a length given otherwise than once and in digits.
        {post("Transfer-Encoding: chunked\r\n", chunked), 400},
        {post(length + "Transfer-Encoding: chunked\r\n", chunked), 400},
        {post("Transfer-Encoding: gzip, chunked\r\n", chunked), 400},
        {post("Transfer-Encoding: identity\r\n" + length, body), 400},
        {post("Transfer-Encoding: chunked\r\n",
              fmt::format("{:x};{}\r\n{}\r\n0\r\n\r\n", body.size(), std::string(20'000, 'e'), body)),
         400},
        {post("Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n0\r\n\r", body.size(), body)), 400},
        {fmt::format("POST {} HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n{}", time.path, chunked), 400},
        {post("", body), 400},
        {post("Content-Length: 3\r\n" + length, body), 400},
        {post(length + length, body), 400},
        {post(fmt::format("Content-Length : {}\r\n", body.size()), body), 400},
        {post(fmt::format("Content-Length: {}", body.size()) + "\0 00\r\n"s, body + "000"), 400},
        {post(fmt::format("Content-Length: {}\r\n 00\r\n", body.size()), body + "00"), 400},
        {post(fmt::format("Content-Length: +{}\r\n", body.size()), body), 400},
        {post(fmt::format("Content-Length: {:#x}\r\n", body.size()), body), 400},
        {post(fmt::format("Content-Length: {0}, {0}\r\n", body.size()), body), 400},
        {post("Content-Length: 99999999999999999999999\r\n", body), 413},
        // Too large: a client that waits to go on is not asked for the body; one that sends it whole hears the
        // refusal after it, and past what is read only to be dropped, at once.
        {post("Content-Length: 10000000\r\nExpect: 100-continue\r\n"), 413},
        {post(fmt::format("Content-Length: {}\r\n", large.size()), large), 413},
        {post("Content-Length: 17825792\r\n"), 413},
        {post(length + "Expect: 200-ok\r\n", body), 400},
        {"GET /pictures/none.png HTTP/1.1\r\nHost: farm\r\nContent-Length: 5\r\n\r\nabcde", 400},
        // The path: no escape, no query, no byte that no name has, and what names no endpoint is not found.
        {to(time.path + "%00.jpg"), 400},
        {to(time.path + "\0.jpg"s), 400},
        {to("/commonserver/service/%70.php"), 400},
        {to(time.path + "?userid=bob"), 400},
        {to("http://farm" + time.path), 400},
        {to(time.path + " x"), 400},
        {to("/commonserver/service/./p.php"), 404},
        {to("/commonserver//service/p.php"), 404},
        {"OPTIONS * HTTP/1.1\r\nHost: farm\r\n\r\n", 400},
        {"post" + postOf(time).substr(4), 400},
        // The line and the headers, each written plainly and once.
        {"POST  " + postOf(time).substr(5), 400},
        {post("Host: game\r\n" + length, body), 400},
        {fmt::format("POST {} HTTP/1.1\r\n{}\r\n{}", time.path, length, body), 400},
        {post("X-Wait: a\0b\r\n"s + length, body), 400},
        {post("X-Wait: a\rContent-Length: 3\r\n" + length, body), 400},
        {post("X-Wait: a\r\n b\r\n" + length, body), 400},
        {post(": a\r\n" + length, body), 400},
        {post("Junk\r\n" + length, body), 400},
        {fmt::format("POST {} HTTP/1.1\r\n Host: farm\r\n{}\r\n{}", time.path, length, body), 400},
        // The library answers these itself: a version that it does not speak, and a line split by tabs, which it
        // closes on without an answer.
        {fmt::format("POST {} HTTP/2.0\r\nHost: farm\r\n{}\r\n{}", time.path, length, body), 505},
        {fmt::format("POST\t{}\tHTTP/1.1\r\nHost: farm\r\n{}\r\n{}", time.path, length, body), 0},
    };
    for (const auto& [request, status] : cases) {
        const RawClient client(port);
        client.send(request);
        // Far within the deadline of the whole request.
        const std::string reply = client.restWithin(5s);
        EXPECT_EQ(statusOf(reply), status) << testing::PrintToString(request.substr(0, 200)) << "\n" << reply;
        if (status == 0) {
            EXPECT_EQ(reply, "");
        } else {
            EXPECT_THAT(reply, HasSubstr("\r\nConnection: close\r\n")) << reply;
        }
    }
}

}  // namespace
}  // namespace server
