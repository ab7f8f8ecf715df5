#include <fmt/core.h>
#include <httplib.h>

#include <csignal>
#include <latch>
#include <thread>

#include "server/server_fixture.h"
#include "server/storage/database.h"
#include "support/shell.h"

namespace server {
namespace {

using serverrig::ServerProcess;

/// The real program, on the fixture's database.
struct ServerProgram : ServerFixture {
    ServerProgram() { service.reset(); }
};

TEST_F(ServerProgram, KilledUnderLoadItLosesNoWriteThatItAcknowledged) {
    constexpr int kClients = 6;
    constexpr int kWritesBeforeKill = 100;
    constexpr PeriodId kContest = 400'000;
    const std::string padding(20'000, 's');  // Enough for checkpoints to run meanwhile.
    std::vector<std::vector<std::string>> acknowledged(kClients);

    for (int life = 0; life < 3; ++life) {
        ServerProcess process(database);
        std::latch isBusy(kClients);
        const auto write = [&](int client) {
            int count = 0;
            for (;; ++count) {
                const std::string id = fmt::format("{}-{}-{}", life, client, count);
                const auto post =
                    client % 2 == 0 ? posts.cloudCopy(id, padding + id) : posts.contestScore(id, kContest, 1, 1);
                const auto reply = process.post(post.path, post.body);
                if (!reply || reply->status != Status::ok) break;
                acknowledged[client].push_back(id);
                if (count == kWritesBeforeKill) isBusy.count_down();
            }
            if (count > kWritesBeforeKill) return;
            ADD_FAILURE() << "a write failed before the kill";
            isBusy.count_down();
        };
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
    EXPECT_EQ(stored.integer("SELECT total FROM team_totals"), stored.integer("SELECT count(*) FROM contestants"))
        << "a request was stored in part";
    EXPECT_EQ(stored.text("PRAGMA integrity_check"), "ok");
}

TEST_F(ServerProgram, SurvivesWhatNoGameWouldSendAndEndsCleanlyOnASignal) {
    ServerProcess process(database);
    httplib::Client client("127.0.0.1", process.port());
    const auto time = posts.form("p.php", {{"userid", "ann"}});
    EXPECT_EQ(process.post(time.path, std::string(kLargestBody + 1, 'x')).value().status, Status::tooLarge);
    const auto endless = [](std::size_t, httplib::DataSink& sink) {
        return sink.write(std::string(4096, 'x').data(), 4096);
    };
    const auto cutOff = client.Post(time.path, endless, "text/plain");
    EXPECT_TRUE(!cutOff || cutOff->status == 413);
    EXPECT_EQ(client.Post(time.path, "", "multipart/form-data; boundary=x").value().status, 400);
    EXPECT_EQ(client.Get("/", {{"Range", "bytes=0-,0-"}}).value().status, 400);
    EXPECT_EQ(client.Delete(time.path).value().status, 400);
    EXPECT_EQ(client.Get("/" + std::string(8000, 'a')).value().status, 404);

    EXPECT_THAT(process.post(time.path, time.body).value().body, testing::HasSubstr("currenttime"));
    EXPECT_TRUE(process.end(SIGTERM));
}

TEST_F(ServerProgram, MeetsBadInputWithOneLine) {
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
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

}  // namespace
}  // namespace server
