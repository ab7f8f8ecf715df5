#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/files/folder_lock.h"
#include "platform/files/temporary_folder.h"
#include "support/loopback_server.h"
#include "support/paths.h"
#include "support/shell.h"

namespace app {
namespace {

using testing::HasSubstr;

/// Runs the real program, in a folder of its own and without a display or a sound card.
struct Program : testing::Test {
    support::ShellResult run(std::string_view arguments, std::string_view environment = "SDL_VIDEODRIVER=offscreen") {
        return support::runShell(folder.path(), fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER\n"
                                                            "XDG_DATA_HOME=$PWD/xdg SDL_AUDIODRIVER=none {} '{}' {}",
                                                            environment, program, arguments));
    }
    static void expectRefusal(const support::ShellResult& result, std::string_view subject) {
        EXPECT_EQ(result.exitCode, 1) << subject;
        EXPECT_THAT(result.output, testing::AllOf(testing::StartsWith("zentrik: "), HasSubstr(subject)));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }

    platform::TemporaryFolder folder;
    std::string program = support::binaryDir() / "bin/zentrik";
};

TEST_F(Program, PlaysItsFramesInSilenceAndKeepsItsDataInTheXdgFolder) {
    const auto result = run("--offline --frames 5 --size 300x500 --language ja");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("===enter game==="));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "xdg/zentrik"));
    EXPECT_THAT(run("--help", "").output, HasSubstr("--data-dir DIR"));
}

TEST_F(Program, TalksToTheServerThatItIsGiven) {
    std::atomic<int> requests = 0;
    const support::LoopbackServer server([&requests](httplib::Server& routes) {
        routes.Post("/pluvmarch/kq/resource.php", [&requests](const auto&, auto&) { ++requests; });
    });
    EXPECT_EQ(run("--frames 30 --size 300x500 --server " + server.url()).exitCode, 0);
    EXPECT_GT(requests, 0);
}

TEST_F(Program, RunsAServerOfItsOwnOrElsePlaysOffline) {
    const std::string arguments = "--frames 30 --size 300x500 --data-dir .";
    EXPECT_THAT(run(arguments).output, HasSubstr("save success OK"));

    support::runShell(folder.path(), "seq 1000 > server.db");
    const auto result = run(arguments);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr("playing offline: cannot use the database"));
}

TEST_F(Program, MeetsBadInputWithOneLine) {
    support::runShell(folder.path(), "touch file; echo '{\"cipherKey\": 5}' > bad.json");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"--moo", "--moo"},
        {"--size 300", "--size"},
        {"--size 0x500", "--size"},
        {"--language fr", "--language"},
        {"--frames=-1", "--frames"},
        {"--server ftp://a", "--server"},
        {"--server http://a --offline", "--offline"},
        {"--config absent.json", "absent.json"},
        {"--config bad.json", "cipherKey"},
        {"--data-dir file/data", "not writable"},
    };
    for (const auto& [arguments, subject] : cases) expectRefusal(run(arguments), subject);
    expectRefusal(run("--frames 1", ""), "no display");
    expectRefusal(run("--frames 1", "SDL_VIDEODRIVER=dummy"), "OpenGL");
}

TEST_F(Program, RefusesADataFolderThatAnotherGameIsUsing) {
    const auto otherGame = platform::FolderLock::acquire(folder.path());
    expectRefusal(run("--frames 1 --data-dir ."), "already running");
}

TEST_F(Program, StartsOnADataFolderThatItCannotLockButChangesNothingThere) {
    // Where the lock belongs: a folder, a pipe, or a link to a file that is not there yet.
    for (const auto* lock : {"mkdir data/.lock", "mkfifo data/.lock", "ln -s ../made data/.lock"}) {
        support::runShell(folder.path(), fmt::format("rm -rf data made; mkdir data; {}", lock));
        const auto result = run("--offline --frames 30 --size 300x500 --data-dir data");
        EXPECT_EQ(result.exitCode, 0) << lock << "\n" << result.output;
        EXPECT_THAT(result.output, HasSubstr("data folder is kept")) << lock;
        const std::filesystem::directory_iterator data(folder.path() + "data");
        EXPECT_EQ(std::distance(begin(data), end(data)), 1) << lock;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() + "made"))) << lock;
    }
}

TEST_F(Program, KeepsADamagedSaveThatCannotBeMovedAsideWhereItIs) {
    // So long that the save's name still fits a path, and no name beside it does.
    constexpr std::size_t kFolderLength = 4078;
    std::string data = folder.path() + "data";
    while (data.size() < kFolderLength - 1)
        data += std::string(std::min<std::size_t>(200, kFolderLength - 2 - data.size()), 'd') + "/";
    data.resize(kFolderLength - 1, 'd');
    data += '/';
    ASSERT_EQ(data.size(), kFolderLength);
    std::filesystem::create_directories(data);
    std::ofstream(data + "match.data") << "damaged";

    const auto result = run("--offline --frames 30 --size 300x500 --data-dir " + data.substr(folder.path().size()),
                            "SDL_VIDEODRIVER=offscreen timeout -s KILL 60");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("File name too long"));
    std::string kept;
    std::ifstream(data + "match.data") >> kept;
    EXPECT_EQ(kept, "damaged");
}

TEST_F(Program, SaysSoWhenItsResourcesAreMissing) {
    support::runShell(folder.path(), fmt::format("mkdir bin; cp '{}' bin", program));
    program = "bin/zentrik";
    expectRefusal(run("--frames 1"), "resources");
}

}  // namespace
}  // namespace app
