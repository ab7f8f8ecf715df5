#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "core/codecs.h"
#include "core/json.h"
#include "frame/config/app_config.h"
#include "platform/files/file_util.h"
#include "platform/files/path.h"
#include "platform/files/temporary_folder.h"
#include "player/save/save_envelope.h"
#include "server/older_log.h"
#include "server/storage/database.h"
#include "support/paths.h"
#include "support/shell.h"
#include "support/small_disk.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// Far more than the game takes, and far less than reading a 4 GiB file whole.
constexpr long kMostKibibytes = 1 << 20;

struct Measured {
    support::ShellResult result;
    /// The most memory that it held at any one time.
    long kibibytes = 0;
};

/// Runs shell commands in `folder`, as support::runShell does, and also tells how large they grew.
Measured runMeasured(const std::string& folder, const std::string& commands) {
    const std::string output = folder + "output";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) == 0 && std::freopen(output.c_str(), "w", stdout) && ::dup2(1, 2) == 2) {
            ::execl("/bin/sh", "sh", "-c", commands.c_str(), nullptr);
        }
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Measured run{.result = {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ""}, .kibibytes = usage.ru_maxrss};
    run.result.output = platform::FileUtil(folder).getTextFileContent(output);
    return run;
}

void makeSocket(const std::string& path) {
    const int end = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(end, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(end);
}

/// Everything that stands in a folder, and what each file holds. A file that the game never reads whole, such as one
/// of 4 GiB, counts as empty.
std::map<std::string, std::string> survey(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        std::string what = fmt::format("type {}", static_cast<int>(status.type()));
        if (fs::is_regular_file(status))
            what += " " + core::md5(platform::FileUtil(folder).getTextFileContent(entry.path()));
        found[entry.path().string()] = what;
    }
    return found;
}

/// The game's real program, with its embedded server, on a data folder where one of its files has been replaced by
/// something that a stranger put there.
struct HostileFolder : testing::Test {
    Measured run() const {
        return runMeasured(folder.path(),
                           fmt::format("unset DISPLAY WAYLAND_DISPLAY\n"
                                       "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout -s KILL 60 "
                                       "'{}' --frames 40 --size 300x500 --data-dir data",
                                       program));
    }
    std::string saved(const std::string& name = "data/match.data") const {
        const frame::AppConfig config;
        const player::SaveEnvelope envelope(config.saltDefault + config.saltWord, config.cipherKey);
        const std::string path = folder.path() + name;
        const auto text = platform::FileUtil(std::string(platform::folderOf(path))).readFile(path, 16 << 20);
        return core::JsonReader::parse(envelope.decrypt(text ? *text : "").value_or(""))["user"]["id"].textOr();
    }

    platform::TemporaryFolder folder;
    std::string program = support::binaryDir() / "bin/zentrik";
};

TEST_F(HostileFolder, NoEntryInPlaceOfTheGamesFilesStopsTheStartLeadsOutOrCostsTheSave) {
    const std::string outside = folder.path() + "outside/";
    using Put = std::function<void(const std::string& path, const std::string& outsideFile)>;
    const std::pair<std::string_view, Put> entries[] = {
        {"link", [](const std::string& path, const std::string& file) { fs::create_symlink(file, path); }},
        {"hard link", [](const std::string& path, const std::string& file) { fs::create_hard_link(file, path); }},
        {"folder", [](const std::string& path, auto&) { fs::create_directories(path + "/deep"); }},
        {"pipe", [](const std::string& path, auto&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"socket", [](const std::string& path, auto&) { makeSocket(path); }},
        {"4 GiB file",
         [](const std::string& path, auto&) {
             std::ofstream(path).close();
             fs::resize_file(path, 4ULL << 30);
         }},
    };
    const std::string_view names[] = {"match.data", "preferences.json", ".lock",
                                      "server.db",  "server.db-wal",    "server.db-shm",
                                      ".probe",     "match.data.tmp",   "preferences.json.tmp"};

    support::runShell(folder.path(), "mkdir data");
    ASSERT_THAT(run().result.output, testing::HasSubstr("save success OK"));
    const std::string player = saved();
    ASSERT_FALSE(player.empty());
    // Without a database, whatever the server makes in the folder shows.
    support::runShell(folder.path(), "mv data good; rm -f good/server.db*");

    for (const std::string_view name : names) {
        for (const auto& [kind, put] : entries) {
            const std::string what = fmt::format("{} as a {}", name, kind);
            support::runShell(folder.path(), fmt::format("rm -rf data outside; cp -a good data; rm -rf 'data/{}'\n"
                                                         "mkdir outside; echo precious > outside/precious\n"
                                                         "touch outside/empty",
                                                         name));
            // The database would take an empty file for one of its own, and so would its companions.
            put(folder.path() + "data/" + std::string(name),
                outside + (name.starts_with("server") ? "empty" : "precious"));
            const auto outsideBefore = survey(outside);
            auto dataBefore = survey(folder.path() + "data");

            const auto [result, kibibytes] = run();
            EXPECT_EQ(result.exitCode, 0) << what << "\n" << result.output;
            EXPECT_LT(kibibytes, kMostKibibytes) << what;
            EXPECT_EQ(survey(outside), outsideBefore) << what;
            if (result.output.find("data folder is kept") != std::string::npos) {
                EXPECT_EQ(survey(folder.path() + "data"), dataBefore) << what;
            }
            if (name == "match.data") {
                // What stands there may be the player's progress, which the game could not read: it is kept.
                const std::string save = folder.path() + "data/match.data";
                auto dataAfter = survey(folder.path() + "data");
                EXPECT_THAT(dataBefore[save], testing::AnyOf(dataAfter[save], dataAfter[save + ".damaged"])) << what;
            } else {
                EXPECT_EQ(saved(), player) << what;
            }
        }
    }
}

/// A save, its preferences and a free block or two, which leaves no room for the embedded server's database.
constexpr std::string_view kSmallDisk = "mount -t tmpfs -o size=48k tmpfs small";

TEST_F(HostileFolder, WhereverThePlayerKeepsTheFolderTheGamePlaysInItAndSavesThere) {
    struct Case {
        std::string_view what;
        /// Run in the test's folder before the first start; fails where it can't be done, such as a mount without root.
        std::string setUp;
        std::string dataDir;
        int starts = 1;
        bool isOnline = true;
    };
    // The save needs as much room again for its next copy. What is left is less than the database takes.
    const std::string firstSave = fmt::format(
        "mkdir small && {} && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none '{}' --offline --frames 40 --size 300x500 "
        "--data-dir small/data >/dev/null 2>&1",
        kSmallDisk, program);
    const std::string fill =
        "free=$(df --output=avail -B1 small | tail -1) && "
        "head -c $((free - $(stat -c %s small/data/match.data) - 4096)) /dev/zero > small/filler";
    // What a server leaves of a database that it could not fill: its header, and the index of an empty log.
    { const server::Database bare(folder.path() + "bare.db"); }
    const Case cases[] = {
        {"reached through a linked folder", "mkdir -p disk/home && ln -s disk/home home", "home/data"},
        {"reached through a link to it", "mkdir -p disk/data && ln -s disk/data data", "data"},
        {"on a disk with room for the save alone", firstSave + " && " + fill, "small/data", 2, false},
        // They take the room that the next copy of the save needs.
        {"on a disk where a database given up on was left",
         firstSave + " && cp bare.db small/data/server.db && head -c 20480 /dev/zero > small/data/server.db-shm",
         "small/data", 2, false},
    };
    int skipped = 0;
    for (const Case& test : cases) {
        support::runShell(folder.path(), "umount small 2>/dev/null; rm -rf disk home data small");
        if (support::runShell(folder.path(), test.setUp).exitCode != 0) {
            ++skipped;
            continue;
        }
        const std::string data = folder.path() + test.dataDir + "/";
        for (int start = 1; start <= test.starts; ++start) {
            const std::string before = core::md5(platform::FileUtil(data).getTextFileContent(data + "match.data"));
            const auto [result, kibibytes] = runMeasured(
                folder.path(), fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout -s KILL 60 '{}' "
                                           "--frames 40 --size 300x500 --data-dir {}",
                                           program, test.dataDir));
            const std::string what = fmt::format("{}, start {}\n{}", test.what, start, result.output);
            EXPECT_EQ(result.exitCode, 0) << what;
            // Each start saves a profile of a version of its own.
            EXPECT_NE(core::md5(platform::FileUtil(data).getTextFileContent(data + "match.data")), before) << what;
            EXPECT_EQ(result.output.find("playing offline") == std::string::npos, test.isOnline) << what;
            EXPECT_FALSE(saved(test.dataDir + "/match.data").empty()) << what;
            if (test.isOnline) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data + "server.db"))) << what;
            }
        }
    }
    support::runShell(folder.path(), "umount small 2>/dev/null");
    if (skipped > 0) GTEST_SKIP() << skipped << " of the cases could not be set up here: a disk can't be mounted";
}

TEST_F(HostileFolder, OnEverySmallDiskTheEmbeddedServerLeavesTheSaveItsRoomStartAfterStart) {
    // From a disk that holds the save and little else to one where the database fits with room to spare.
    constexpr int kSmallestKibibytes = 48;
    constexpr int kLargestKibibytes = 1024;
    constexpr int kStepKibibytes = 16;
    // Three starts that play with the embedded server, then one offline.
    constexpr std::string_view kStarts[] = {"", "", "", "--offline"};
    struct Start {
        std::string md5Before;
        std::string md5After;
        std::string player;
        std::string output;
    };
    // Beside fresh folders, folders whose log an older build left when it filled the disk, with commits that the
    // file must grow to take in or with commits of pages that it holds.
    struct Disk {
        int kibibytes;
        std::optional<bool> olderLogOfNewPages;

        auto operator<=>(const Disk&) const = default;
    };
    // A disk a folder: each runs its starts one after the other, and a few disks at once.
    const auto runDisk = [&](Disk case_) {
        const std::string disk = fmt::format("disk{}{}", case_.kibibytes,
                                             !case_.olderLogOfNewPages   ? ""
                                             : *case_.olderLogOfNewPages ? "new"
                                                                         : "old");
        std::vector<Start> starts;
        const support::SmallDisk small(folder.path(), disk, case_.kibibytes);
        if (!small.isMounted()) return starts;
        const std::string data = folder.path() + disk + "/data/";
        const auto md5 = [&] { return core::md5(platform::FileUtil(data).getTextFileContent(data + "match.data")); };
        const auto play = [&](std::string_view option) {
            return support::runShell(folder.path(), fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none "
                                                                "timeout -s KILL 120 '{}' --frames 100 --size 300x500 "
                                                                "--data-dir {}/data {}; ls -l {}/data; df -k {}",
                                                                program, disk, option, disk, disk))
                .output;
        };
        if (case_.olderLogOfNewPages) {
            play("");
            serverrig::leaveOlderLog(data + "server.db", *case_.olderLogOfNewPages);
        }
        for (const std::string_view option : kStarts) {
            Start start{.md5Before = md5()};
            start.output = play(option);
            start.md5After = md5();
            start.player = saved(disk + "/data/match.data");
            starts.push_back(std::move(start));
        }
        return starts;
    };
    std::vector<Disk> disks;
    for (int kibibytes = kSmallestKibibytes; kibibytes <= kLargestKibibytes; kibibytes += kStepKibibytes)
        disks.push_back({kibibytes});
    for (const int kibibytes : {256, 512, kLargestKibibytes}) {
        for (const bool newPages : {true, false}) disks.push_back({kibibytes, newPages});
    }
    constexpr int kDisksAtOnce = 4;
    std::map<Disk, std::future<std::vector<Start>>> running;
    std::map<Disk, std::vector<Start>> done;
    for (const Disk& disk : disks) {
        if (running.size() == kDisksAtOnce) {
            done[running.begin()->first] = running.begin()->second.get();
            running.erase(running.begin());
        }
        running[disk] = std::async(std::launch::async, runDisk, disk);
    }
    for (auto& [disk, starts] : running) done[disk] = starts.get();

    int skipped = 0;
    for (const auto& [disk, starts] : done) {
        const int kibibytes = disk.kibibytes;
        if (starts.empty()) {
            ++skipped;
            continue;
        }
        std::string player;
        for (std::size_t index = 0; index < starts.size(); ++index) {
            const Start& start = starts[index];
            const std::string what =
                fmt::format("{} KiB{}, start {}\n{}", kibibytes,
                            disk.olderLogOfNewPages ? " with an older build's log" : "", index + 1, start.output);
            // Each start saves a profile of a version of its own, and it is the same player's.
            EXPECT_NE(start.md5After, start.md5Before) << what;
            EXPECT_FALSE(start.player.empty()) << what;
            if (index == 0) player = start.player;
            EXPECT_EQ(start.player, player) << what;
        }
        // Where there is room for it, the server is not pushed out by the save's room.
        if (kibibytes == kLargestKibibytes && !disk.olderLogOfNewPages) {
            EXPECT_THAT(starts.front().output, testing::Not(testing::HasSubstr("playing offline")));
        }
    }
    if (skipped > 0) GTEST_SKIP() << skipped << " disks could not be mounted here";
}

}  // namespace
}  // namespace app
