/*
 * Starts the built program through a shell and judges it from outside: by its exit code, its
 * output and what it leaves on disk. GoogleTest makes a new fixture for each test, so each has its
 * own temporary folder, in which both the program and the helper commands run. A test typically
 * spoils that folder first, then calls run and checks the result, with expectRefusal for starts
 * that must fail. Runs within one test share the folder, so the order of its steps matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/files/file_util.h"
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
    // The unset keeps the caller's own display out of the test. The environment text lands just
    // before the program, so it may also end in a wrapper command such as timeout. The arguments
    // are not quoted: the shell splits them at spaces.
    support::ShellResult run(std::string_view arguments, std::string_view environment = "SDL_VIDEODRIVER=offscreen") {
        return support::runShell(folder.path(), fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER\n"
                                                            "XDG_DATA_HOME=$PWD/xdg SDL_AUDIODRIVER=none {} '{}' {}",
                                                            environment, program, arguments));
    }
    // A refusal is exit code 1 and exactly one line that starts with the program's name and
    // mentions the subject. Counting newlines catches a second message or a usage text.
    static void expectRefusal(const support::ShellResult& result, std::string_view subject) {
        EXPECT_EQ(result.exitCode, 1) << subject;
        EXPECT_THAT(result.output, testing::AllOf(testing::StartsWith("zentrik: "), HasSubstr(subject)));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }

    platform::TemporaryFolder folder;
    // Not const, because a test may point it at a copy; a relative path is resolved from the
    // test's folder.
    std::string program = support::binaryDir() / "bin/zentrik";
};

TEST_F(Program, PlaysItsFramesInSilenceAndKeepsItsDataInTheXdgFolder) {
    const auto result = run("--offline --frames 5 --size 300x500 --language ja");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("===enter game==="));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "xdg/zentrik"));
    // With no video driver and no display set, this also shows that the help needs neither.
    EXPECT_THAT(run("--help", "").output, HasSubstr("--data-dir DIR"));
}

TEST_F(Program, TalksToTheServerThatItIsGiven) {
    // Atomic, as the server handles requests on threads of its own. Declared before the server so
    // that it outlives the handlers that refer to it.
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

    // Overwrites the database in the data folder with plain numbers, so the second run finds a
    // file that it cannot open as one.
    support::runShell(folder.path(), "seq 1000 > server.db");
    const auto result = run(arguments);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr("playing offline: cannot use the database"));
}

TEST_F(Program, MeetsBadInputWithOneLine) {
    // A plain file named file makes file/data impossible to create, and the number stands where
    // cipherKey is expected to be refused.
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
    // Held in a variable to the end of the test, so the lock is still taken while the program
    // runs.
    const auto otherGame = platform::FolderLock::acquire(folder.path());
    expectRefusal(run("--frames 1 --data-dir ."), "already running");
}

TEST_F(Program, PlaysOnADataFolderThatItCannotLockWriteOrReadButChangesNothingThere) {
    // The modes do not hold for root, which then plays without its powers.
    const std::string user = getuid() == 0 ? "setpriv --bounding-set -all" : "";
    const std::pair<std::string_view, std::string> cases[] = {
        // Where the lock belongs: a folder, a pipe, a link to a file that is not there yet, or a file of mode 000.
        {"the lock a folder", "mkdir data/.lock"},
        {"the lock a pipe", "mkfifo data/.lock"},
        {"the lock a link", "ln -s ../made data/.lock"},
        {"the lock of mode 000", "touch data/.lock && chmod 000 data/.lock"},
        {"the folder read-only", "echo '{}' > data/preferences.json && chmod 555 data"},
        {"the save of mode 000", "echo damaged > data/match.data && chmod 000 data/match.data"},
        {"the preferences of mode 000", "echo '{}' > data/preferences.json && chmod 000 data/preferences.json"},
        {"the save damaged, with no name beside it free",
         "echo damaged > data/match.data && for n in '' $(seq 2 100); do echo kept > data/match.data.damaged$n; done"},
    };
    for (const auto& [what, spoil] : cases) {
        // The modes come first: a read-only folder left by the case before could not be emptied by
        // rm.
        support::runShell(
            folder.path(),
            fmt::format("chmod -R u+rwx data 2>/dev/null || true; rm -rf data made; mkdir data; {}", spoil));
        // The empty time style leaves out timestamps, so the listings compare names, modes,
        // owners, sizes and link targets.
        const auto before = support::runShell(folder.path(), "ls -la --time-style=+ data").output;
        // The assignment has to precede setpriv, or the shell would take it for an argument.
        // Without a bounding set, root gains no capabilities when the program is executed, and the
        // file modes apply to it.
        const auto result =
            run("--frames 30 --size 300x500 --data-dir data", fmt::format("SDL_VIDEODRIVER=offscreen {}", user));
        EXPECT_EQ(result.exitCode, 0) << what << "\n" << result.output;
        EXPECT_THAT(result.output, HasSubstr("data folder is kept")) << what;
        EXPECT_EQ(support::runShell(folder.path(), "ls -la --time-style=+ data").output, before) << what;
        // The link in the lock's place points here, so opening it for creation would make this
        // file. symlink_status does not follow links, so even a dangling one would count.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() + "made"))) << what;
    }
    support::runShell(folder.path(), "chmod -R u+rwx data");
}

TEST_F(Program, MovesADamagedSaveAsideWhereNoNameBesideItFitsAPath) {
    // So long that the save's name still fits a path, and no name beside it does. The game reaches it from its folder.
    constexpr std::size_t kFolderLength = 4078;
    // Linux allows 4095 characters in a path. With a folder of 4078, match.data makes 4088 and
    // fits, while match.data.damaged makes 4096 and does not.
    std::string data = folder.path() + "data";
    while (data.size() < kFolderLength - 1)
        data += std::string(std::min<std::size_t>(200, kFolderLength - 2 - data.size()), 'd') + "/";
    data.resize(kFolderLength - 1, 'd');
    data += '/';
    ASSERT_EQ(data.size(), kFolderLength);
    std::filesystem::create_directories(data);
    // The unnamed stream closes at the end of the statement, so the save is written before the
    // program starts.
    std::ofstream(data + "match.data") << "damaged";

    // Stripping the temporary folder's prefix leaves a path relative to where the program starts.
    // If the game hangs, timeout kills it after 60 seconds and the exit code is not 0.
    const auto result = run("--offline --frames 30 --size 300x500 --data-dir " + data.substr(folder.path().size()),
                            "SDL_VIDEODRIVER=offscreen timeout -s KILL 60");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("kept as"));
    // Too long a path for the system, which the gate reaches from the folder.
    EXPECT_EQ(platform::FileUtil(data).getTextFileContent(data + "match.data.damaged"), "damaged");
}

TEST_F(Program, SaysSoWhenItsResourcesAreMissing) {
    // Only the executable is copied, so nothing that normally lies beside it is found from the new
    // place.
    support::runShell(folder.path(), fmt::format("mkdir bin; cp '{}' bin", program));
    program = "bin/zentrik";
    expectRefusal(run("--frames 1"), "resources");
}

}  // namespace
}  // namespace app
