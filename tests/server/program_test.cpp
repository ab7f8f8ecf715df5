/*
 * Most of these tests run the real server binary as a child process and judge it by its replies,
 * its log, its exit and what SQLite finds in the database file afterwards. Some work on a
 * `Database` in this process instead, to measure its files and the free room of a small mounted
 * disk. Tests that need a database file without a holder create it with `open("{}").reset()`, then
 * start the program through the shell. Where several clients take part, the threads are declared
 * after what they use, so they are joined before it goes.
 */
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <latch>
#include <thread>

#include "server/older_log.h"
#include "server/raw_client.h"
#include "server/server_fixture.h"
#include "server/storage/database.h"
#include "support/shell.h"
#include "support/small_disk.h"

namespace server {
namespace {

using serverrig::leaveOlderLog;
using serverrig::ServerProcess;
using testing::HasSubstr;

/// The real program, on the fixture's database.
struct ServerProgram : ServerFixture {
    // Lets go of the fixture's own service, so the process that a test starts does not share the
    // database with it. A test that wants to ask in this process again calls `restart()` first, as
    // the kill test does.
    ServerProgram() { service.reset(); }
};

// Six clients write through each of three lives of the server, and each life ends by SIGKILL in
// the middle of the writing. Even clients store cloud copies and odd ones contest scores, so both
// kinds of write are looked up at the end.
TEST_F(ServerProgram, KilledUnderLoadItLosesNoWriteThatItAcknowledged) {
    constexpr int kClients = 6;
    constexpr int kWritesBeforeKill = 100;
    constexpr PeriodId kContest = 400'000;
    const std::string padding(20'000, 's');  // Enough for checkpoints to run meanwhile.
    std::vector<std::vector<std::string>> acknowledged(kClients);

    for (int life = 0; life < 3; ++life) {
        ServerProcess process(database);
        std::latch isBusy(kClients);
        // Runs on one thread for each client. A thread appends only to its own
        // `acknowledged[client]`, and the outer vector never changes size, so no lock is needed.
        const auto write = [&](int client) {
            int count = 0;
            for (;; ++count) {
                // Life, client and count together make an id that never repeats, such as "1-3-42".
                // The totals compared at the end rely on that: every score belongs to a new
                // player.
                const std::string id = fmt::format("{}-{}-{}", life, client, count);
                const auto post =
                    client % 2 == 0 ? posts.cloudCopy(id, padding + id) : posts.contestScore(id, kContest, 1, 1);
                const auto reply = process.post(post.path, post.body);
                // No reply is what the kill looks like from here, and it is what ends the loop.
                // The write under way at that moment may be stored or not; as it is not recorded,
                // neither outcome fails the test.
                if (!reply || reply->status != Status::ok) break;
                acknowledged[client].push_back(id);
                // Counts down once for each client, after its 101st acknowledged write, since
                // `count` starts at 0.
                if (count == kWritesBeforeKill) isBusy.count_down();
            }
            // A break at 101 or later comes after the latch was counted down. A break at 100 or
            // earlier comes before it, so the latch must still be released below, or
            // `isBusy.wait()` would block forever.
            if (count > kWritesBeforeKill) return;
            ADD_FAILURE() << "a write failed before the kill";
            isBusy.count_down();
        };
        // Leaving the scope of one life joins these threads before the latch and the process that
        // they use are destroyed.
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) clients.emplace_back(write, client);
        isBusy.wait();
        process.end(SIGKILL);
    }

    restart();
    Database stored(database);
    for (int client = 0; client < kClients; ++client) {
        for (const std::string& id : acknowledged[client]) {
            if (client % 2 == 0) {
                ASSERT_TRUE(ask("loaddata.php", {{"facebookid", id}})["userData"].text() == padding + id) << id;
            } else {
                ASSERT_EQ(
                    stored.integer("SELECT score FROM contestants JOIN players ON id = player WHERE userid = ?", id),
                    1);
            }
        }
    }
    // Every score sent is 1 and has its own player, so the total must equal the number of
    // contestants, unacknowledged writes included. A request that stored its contestant but not
    // its share of the total would make the two differ.
    EXPECT_EQ(stored.integer("SELECT total FROM team_totals"), stored.integer("SELECT count(*) FROM contestants"))
        << "a request was stored in part";
    EXPECT_EQ(stored.text("PRAGMA integrity_check"), "ok");
}

// One process takes all the bad requests in turn, so the good request at the end also shows that
// none of them stopped it from serving.
TEST_F(ServerProgram, SurvivesWhatNoGameWouldSendAndEndsCleanlyOnASignal) {
    ServerProcess process(database);
    httplib::Client client("127.0.0.1", process.port());
    const auto time = posts.form("p.php", {{"userid", "ann"}});
    EXPECT_EQ(process.post(time.path, std::string(kLargestBody + 1, 'x')).value().status, Status::tooLarge);
    // Never tells the sink that it is done, so the body has no end, and sending stops only when a
    // write fails. The client may then see the 400 or just a broken connection, and both are
    // accepted.
    const auto endless = [](std::size_t, httplib::DataSink& sink) {
        return sink.write(std::string(4096, 'x').data(), 4096);
    };
    const auto cutOff = client.Post(time.path, endless, "text/plain");
    EXPECT_TRUE(!cutOff || cutOff->status == 400);
    EXPECT_EQ(client.Post(time.path, "", "multipart/form-data; boundary=x").value().status, 400);
    EXPECT_EQ(client.Get("/", {{"Range", "bytes=0-,0-"}}).value().status, 400);
    EXPECT_EQ(client.Delete(time.path).value().status, 400);
    EXPECT_EQ(client.Get("/" + std::string(4000, 'a')).value().status, 404);
    // A line longer than what a connection may hold of its head.
    EXPECT_EQ(client.Get("/" + std::string(8000, 'a')).value().status, 431);

    EXPECT_THAT(process.post(time.path, time.body).value().body, testing::HasSubstr("currenttime"));
    EXPECT_TRUE(process.end(SIGTERM));
}

TEST_F(ServerProgram, ABodyTooLargeIsAnsweredAndLoggedWithItsEndpointAndSize) {
    ServerProcess process(database);
    const auto time = posts.form("p.php", {{"userid", "ann"}});
    // Just past the limit, and the size of a game's upload that once held every character at its dearest.
    for (const std::size_t size : {kLargestBody + 1, std::size_t{2'448'698}}) {
        const auto reply = process.post(time.path, std::string(size, 'x'));
        ASSERT_TRUE(reply) << size << " bytes: no answer";
        EXPECT_EQ(reply->status, Status::tooLarge);
        EXPECT_EQ(reply->body, "the request is too large");
        EXPECT_THAT(process.logged(),
                    HasSubstr(fmt::format("p.php refused: the request is too large, {} bytes", size)));
    }
    EXPECT_THAT(process.post(time.path, time.body).value().body, HasSubstr("currenttime"));
}

// Three kinds of stalled clients are connected at the signal: inside a header, inside a body and
// before any request. One more has sent its whole request and waits for its answer. Only that last
// one may get a byte back.
TEST_F(ServerProgram, ASignalEndsItAtOnceAfterAnsweringTheRequestsThatItHasRead) {
    ServerProcess process(database);
    const std::string start = postOf(posts.profile("ann", "Ann", 3));
    std::vector<RawClient> trickling;
    std::vector<RawClient> slow;
    for (int client = 0; client < 5; ++client) {
        trickling.emplace_back(process.port()).send("POST /commonserver/service/p.php HTTP/1.1\r\nX-Wait: ");
        // The last five bytes are held back, so the body stays shorter than its head announces.
        slow.emplace_back(process.port()).send(start.substr(0, start.size() - 5));  // In the middle of the body,
        slow.emplace_back(process.port());                                          // and before the request.
    }
    // Some send a byte of a header now and then, and let go after a while, so that a server that waits for them
    // ends after all.
    std::atomic<bool> haveLetGo = false;
    // Trickles for 20 waits of 500 ms, about ten seconds. The predicate is always false, so a wait
    // ends only by its timeout or by the stop request that the thread's destructor makes.
    std::jthread patience([&](const std::stop_token& stop) {
        std::mutex turn;
        std::unique_lock lock(turn);
        std::condition_variable_any wake;
        for (int wait = 0; wait < 20; ++wait) {
            wake.wait_for(lock, stop, std::chrono::milliseconds(500), [] { return false; });
            if (stop.stop_requested()) return;
            for (const RawClient& client : trickling) client.send("w");
        }
        // Set before the hanging up, so a server that could end only once these clients were gone
        // is seen with the flag already true.
        haveLetGo = true;
        for (const RawClient& client : trickling) client.hangUp();
    });

    // An operator's shell holds the database, so that a read request is still being answered at the signal.
    Database operatorsShell(database);
    // Takes SQLite's write lock, so the profile sent next cannot be stored until the COMMIT below.
    operatorsShell.runScript("BEGIN IMMEDIATE");
    const RawClient waiting(process.port());
    waiting.send(start);
    // Gives the server time to read the request; one that it had not read by the signal would not
    // be owed an answer.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Runs beside `end`, which keeps this thread busy: the signal goes out while the lock is still
    // held, and the lock is released about 300 ms later.
    std::jthread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        operatorsShell.runScript("COMMIT");
    });
    EXPECT_TRUE(process.end(SIGTERM));
    EXPECT_FALSE(haveLetGo) << "it waited for its slow clients";
    EXPECT_THAT(waiting.rest(), testing::EndsWith("\r\n\r\nOK"));
    for (const auto* clients : {&trickling, &slow}) {
        for (const RawClient& client : *clients) EXPECT_THAT(client.rest(), testing::IsEmpty());
    }
    // The answer alone would not prove the write, so the row is read back through a new
    // connection.
    EXPECT_EQ(Database(database).text("SELECT name FROM players WHERE userid = ?", "ann"), "Ann");
}

TEST_F(ServerProgram, RefusesToStartOnADatabaseThatItCouldNotWriteAndNamesTheFile) {
    open("{}").reset();
    const std::string other = folder.path() + "other.db";
    std::filesystem::copy_file(database, other);
    const std::pair<std::string, std::string_view> cases[] = {
        {"chmod 444 server.db", "server.db cannot be written"},
        {": > server.db-shm && chmod 444 server.db-shm", "server.db-shm cannot be written"},
        {"ln -s server.db linked.db && chmod 444 server.db && export DB=linked.db", "server.db cannot be written"},
    };
    // The modes do not hold for root, which then starts it without its powers.
    const std::string user = getuid() == 0 ? "setpriv --bounding-set -all" : "";
    const std::string program = serverrig::packageFolder() / "bin/zentrik-server";
    for (const auto& [spoil, subject] : cases) {
        // `DB` falls back to server.db unless the case exports it. In the linked case the message
        // must name the file that the link leads to. If the program started after all, `timeout`
        // would end it with 124, which fails the check for 1 instead of hanging.
        const auto result = support::runShell(
            folder.path(),
            fmt::format("{} && timeout 5 {} '{}' --port 0 --db ${{DB:-server.db}}", spoil, user, program));
        EXPECT_EQ(result.exitCode, 1) << spoil;
        EXPECT_THAT(result.output, testing::HasSubstr(subject));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        // Undoes each kind of spoiling, so the next case starts from a writable database without a
        // leftover index or link.
        support::runShell(folder.path(), "rm -f server.db-shm linked.db; chmod 644 server.db");
    }
}

TEST_F(ServerProgram, TakesTheOperatorsDatabaseWhereverLinksOnTheWayToItLead) {
    open("{}").reset();
    const std::string program = serverrig::packageFolder() / "bin/zentrik-server";
    // A folder reached through a link, and a link at the database itself.
    for (const std::string_view way :
         {"ln -s . here && export DB=here/server.db", "ln -s server.db linked.db && DB=linked.db"}) {
        // A server that starts runs until the SIGINT after two seconds, so the output, not the
        // exit code, tells success.
        const auto result = support::runShell(
            folder.path(), fmt::format("{} && timeout -s INT 2 '{}' --port 0 --db $DB", way, program));
        EXPECT_THAT(result.output, testing::HasSubstr("listening on")) << way << "\n" << result.output;
        // `symlink_status` does not follow links, so this fails if the database itself was
        // replaced by a link.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(database))) << way;
        support::runShell(folder.path(), "rm -f here linked.db");
    }
}

TEST_F(ServerProgram, OnlyADatabaseWithoutATableOrACommitHoldsNothing) {
    // Reads the file and its log as raw bytes; a missing one gives an empty string. `cat` does
    // this in another process, because closing a descriptor of the file in this one would drop the
    // POSIX locks that SQLite holds on it.
    const auto contents = [](const std::string& path) {
        std::string file = support::runShell(".", fmt::format("cat '{}' 2>/dev/null", path)).output;
        return std::pair(file, support::runShell(".", fmt::format("cat '{}-wal' 2>/dev/null", path)).output);
    };
    EXPECT_TRUE(holdsNoTable("", ""));
    const std::string bare = folder.path() + "bare.db";
    {
        const Database opened(bare);
        const auto [file, log] = contents(bare);
        EXPECT_TRUE(holdsNoTable(file, log));
    }
    // A table is in the log until a checkpoint, and then in the file.
    const std::string made = folder.path() + "made.db";
    {
        Database opened(made);
        opened.runScript("CREATE TABLE t (a)");
        const auto [file, log] = contents(made);
        ASSERT_FALSE(log.empty());
        EXPECT_FALSE(holdsNoTable(file, log));
        // The same file without its log: the table has not reached it yet.
        EXPECT_TRUE(holdsNoTable(file, ""));
    }
    // Closing the last connection moved the log into the file, so the file alone now shows the
    // table.
    EXPECT_FALSE(holdsNoTable(contents(made).first, ""));
    // Bytes that are no database must not pass for an empty one.
    EXPECT_FALSE(holdsNoTable(std::string(100, '1'), ""));
}

TEST_F(ServerProgram, ADatabaseThatSharesItsDiskLeavesTheRoomAskedFreeAndGivesBackItsLog) {
    const support::SmallDisk small(folder.path(), "disk", 1024);
    if (!small.isMounted()) GTEST_SKIP() << "a disk can't be mounted here";
    const std::string disk = folder.path() + "disk";
    const auto free = [&] {
        struct statvfs facts {};
        ::statvfs(disk.c_str(), &facts);
        // `f_bavail` counts blocks of `f_frsize` bytes; the cast comes first so that the product
        // is made in 64 bits.
        return static_cast<std::uint64_t>(facts.f_bavail) * facts.f_frsize;
    };
    // Declared before the database, whose callback reads it by reference. It starts at 524,288
    // bytes and drops to 131,072 later.
    std::atomic<std::uint64_t> roomToLeave = 512 << 10;
    {
        Database shared(disk + "/server.db", {.isAlone = true, .roomToLeave = [&] { return roomToLeave.load(); }});
        shared.runScript("CREATE TABLE t (a)");
        // Each commit is moved from the log into the file.
        EXPECT_EQ(std::filesystem::file_size(disk + "/server.db-wal"), 0);
        const std::string row(8 << 10, 'r');
        // Adds rows of 8 KiB, each in its own transaction, until the database reports that it is
        // full, and returns how many were committed. The insert that fails leaves by the
        // exception, before its commit and before the count.
        const auto fill = [&] {
            int rows = 0;
            try {
                for (;; ++rows) {
                    Transaction transaction(shared);
                    shared.query("INSERT INTO t VALUES (?)", row).next();
                    transaction.commit();
                }
            } catch (const DatabaseError& error) {
                EXPECT_THAT(error.what(), HasSubstr("full"));
            }
            return rows;
        };
        EXPECT_GT(fill(), 0);
        EXPECT_GE(free(), roomToLeave);
        // Alone, it keeps no index of its log beside it.
        EXPECT_FALSE(std::filesystem::exists(disk + "/server.db-shm"));
        // The room asked for counts at each write.
        roomToLeave = 128 << 10;
        // The first fill ended for want of room, so further rows fit only because the lower figure
        // is now in force.
        EXPECT_GT(fill(), 0);
        EXPECT_GE(free(), roomToLeave);
        EXPECT_EQ(shared.giveBackRoom(), Database::GivenBack::log);
        EXPECT_EQ(std::filesystem::file_size(disk + "/server.db-wal"), 0);
    }
}

TEST_F(ServerProgram, ADatabaseThatSharesItsDiskGivesUpItsFilesWhenItsLogCannotBeMovedIntoTheRoom) {
    const support::SmallDisk small(folder.path(), "disk", 512);
    if (!small.isMounted()) GTEST_SKIP() << "a disk can't be mounted here";
    const std::string path = folder.path() + "disk/server.db";
    const auto sharing = [] { return Sharing{.isAlone = true, .roomToLeave = [] { return std::uint64_t(64 << 10); }}; };
    // True only when the database, its log and its index are all gone.
    const auto isGone = [&] {
        return !std::filesystem::exists(path) && !std::filesystem::exists(path + "-wal") &&
               !std::filesystem::exists(path + "-shm");
    };
    // A log that needs the file to grow past the room is given up at the opening; one that rewrites what the file
    // holds is moved into it.
    for (const bool newPages : {true, false}) {
        // The order of the passes matters: the first ends with every file gone, so the second
        // starts on a new database with the single row that is counted below.
        leaveOlderLog(path, newPages);
        // Makes sure that the log is over 262,144 bytes, four times the 65,536 to be left free, so
        // the opening really has something to move.
        ASSERT_GT(std::filesystem::file_size(path + "-wal"), 256 << 10) << newPages;
        if (newPages) {
            try {
                Database opened(path, sharing());
                ADD_FAILURE() << "opened";
            } catch (const DatabaseError& error) {
                EXPECT_THAT(error.what(), HasSubstr("given up"));
            }
            EXPECT_TRUE(isGone());
            continue;
        }
        Database opened(path, sharing());
        EXPECT_TRUE(!std::filesystem::exists(path + "-wal") || std::filesystem::file_size(path + "-wal") == 0);
        EXPECT_EQ(opened.integer("SELECT count(*) FROM older_rows"), 1);
        // The older build's last commit, taken in.
        EXPECT_EQ(opened.integer("SELECT length(x) FROM older_rows"), 3000);
        // Once the log holds nothing, what gives back room is the database itself, and after that it answers nothing.
        EXPECT_EQ(opened.giveBackRoom(), Database::GivenBack::everything);
        EXPECT_TRUE(isGone());
        EXPECT_THROW(opened.integer("SELECT count(*) FROM older_rows"), DatabaseError);
        EXPECT_THROW(Transaction{opened}, DatabaseError);
        EXPECT_EQ(opened.giveBackRoom(), Database::GivenBack::nothing);
    }
}

TEST_F(ServerProgram, MeetsBadInputWithOneLine) {
    // Holds a port for the whole test, so that the last case asks for one already in use.
    const ServerProcess other(database);
    const std::pair<std::string, std::string_view> cases[] = {
        {"--moo", "--moo"},
        {"--port 70000", "--port"},
        {"--config absent.json", "absent.json"},
        {"--db absent/server.db", "absent/server.db"},
        {fmt::format("--port {}", other.port()), "cannot listen"},
    };
    const std::string program = serverrig::packageFolder() / "bin/zentrik-server";
    for (const auto& [arguments, subject] : cases) {
        const auto result = support::runShell(folder.path(), fmt::format("'{}' {}", program, arguments));
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_THAT(result.output, testing::HasSubstr(subject));
        // One newline means that the complaint is the whole output, without a usage text or a
        // second message.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

}  // namespace
}  // namespace server
