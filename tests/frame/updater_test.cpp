/*
 * These tests run the updater from start to finish: cleaning the data folder, applying ready
 * patches, asking the server and saving its list of patches. Each test lays out files and a saved
 * list, launches until no relaunch is requested, and then compares the versions that the game
 * would read. The manifest and both resources carry the same number in a whole copy, so "30 30 30"
 * is sound and a mixed answer betrays a half-applied patch. Time and servers are scripted, and
 * file operations can be made to fail on demand.
 */
#include <fmt/core.h>

#include <filesystem>

#include "core/server_limits.h"
#include "frame/deploy/deploy_manager.h"
#include "frame/host_fixture.h"
#include "frame/network/command_manager.h"
#include "frame/updater/flist_info.h"
#include "frame/updater/updater_manager.h"
#include "platform/bridge/native_bridge.h"
#include "support/paths.h"

namespace frame {
namespace {

using platform::FileOperation;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kUpdateEndpoint = "resource.php";

std::string flist(AppVersion version) {
    return fmt::format(R"({{"core": {}, "cpp_version": {}, "res_version": {}}})", version.coreVersion,
                       version.cppVersion, version.resVersion);
}

/// The package has version 28 of the resources "a" and "b".
struct Updater : HostFixture {
    Updater() {
        writePackageFile("src/flist.json", flist({1, 1, 28}));
        for (const auto* name : {"res/a", "res/deep/b"}) writePackageFile(name, "28");
    }

    void write(const std::string& name, std::string_view content) {
        ASSERT_TRUE(host.files.writeFile(host.files.getWritablePath() + name, content));
    }
    bool exists(const std::string& name) { return host.files.isDirectoryExist(host.files.getWritablePath() + name); }
    // Writes a complete copy of the game in one version. The manifest's name is a parameter
    // because an applied copy and an unpacked patch keep it under different names.
    void writeCopy(const std::string& root, std::string_view flistName, int version) {
        write(fmt::format("{}/src/{}", root, flistName), flist({1, 1, version}));
        for (const auto* name : {"/res/a", "/res/deep/b"}) write(root + name, std::to_string(version));
    }
    void unpackPatch(int version) {
        writeCopy(fmt::format(".tmp_unzip_v2/{}.zip_tmp", version), DOWNLOAD_FLIST, version);
    }
    void leavePatchFiles(int version) {
        unpackPatch(version);
        for (const auto* suffix : {".zip", ".zip.sig", ".zip.tmp"})
            write(fmt::format(".tmp_v2/{}{}", version, suffix), "");
    }
    std::vector<std::string> workFiles() { return support::patchWorkFiles(host.files.getWritablePath()); }
    void saveList(std::string_view json) { host.preferences.setStringForKey(PatchList::PATCH_STATUS_KEY, json); }
    std::string savedList() { return host.preferences.getStringForKey(PatchList::PATCH_STATUS_KEY); }

    /// Launches until the launcher stays put, and gives the number of launches.
    int launch() {
        // A launcher that keeps asking for a relaunch ends the loop here, and the count of 10 then
        // fails the test instead of hanging it.
        constexpr int kEndless = 10;
        int launches = 0;
        do {
            // The request is cleared before each round, or one relaunch would look like another.
            host.launch.relaunchRequested = false;
            UpdateDirectory(host).resetSearchPath();
            CommandManager commands(http, host.files, ServerUrls::from(host.config));
            UpdaterManager launcher(host, commands, deployManager);
            if (launcher.start()) launcher.retrieveUpdateInfoFromServer();
            // Replies are delivered while the launcher and its commands still exist, as both are
            // gone at the end of the round.
            settle();
        } while (++launches < kEndless && host.launch.relaunchRequested);
        return launches;
    }
    // Keeps nothing but what reached the files. The preferences are rebuilt in place, inside the
    // same host, so that they are read afresh and changes held just in memory are lost.
    void startNewProcess() {
        host.files.faults().clear();
        host.launch = {};
        std::destroy_at(&host.preferences);
        std::construct_at(&host.preferences, host.files);
    }
    /// The versions of the manifest and of both resources, as the game would read them.
    std::string running() {
        host.files.faults().clear();
        const int version = FlistInfo::createWithRequire(host.files).version.resVersion;
        return fmt::format("{} {} {}", version, *host.files.readResource("a"), *host.files.readResource("deep/b"));
    }
    /// Version 29 is applied, and 30 is ready.
    void prepareSecondPatch() {
        ASSERT_TRUE(host.files.removeDirectory(host.files.getWritablePath()));
        // This follows the removal, so the preferences are read from the emptied folder and no
        // list from an earlier round survives.
        startNewProcess();
        writeCopy(".upd_v2", FLIST, 29);
        write(".upd_v2/src/flist_download.json", flist({1, 1, 29}));
        unpackPatch(30);
        saveList(R"([{"file": "30.zip", "status": 3}])");
    }

    platform::NativeBridge bridge;
    DeployManager deployManager{platform::TargetPlatform::other, bridge};
};

// Of these manifests, the one that survives has the package's core and cpp numbers and a higher
// resource number. A higher core with resources 20 loses, and so does an unreadable manifest.
// Dropping the directory costs a second launch.
TEST_F(Updater, AnUpdateDirectorySurvivesOnlyIfItBeatsThePackage) {
    const std::tuple<std::string, bool> cases[] = {{flist({1, 1, 29}), true},
                                                   {flist({1, 1, 28}), false},
                                                   {flist({2, 1, 20}), false},
                                                   {flist({0, 1, 29}), false},
                                                   {flist({1, 0, 29}), false},
                                                   {"return {core = 9}", false},
                                                   {"", false}};
    for (const auto& [manifest, survives] : cases) {
        write(".upd_v2/src/flist.json", manifest);
        EXPECT_EQ(launch(), survives ? 1 : 2) << manifest;
        EXPECT_EQ(exists(".upd_v2"), survives) << manifest;
    }
    EXPECT_TRUE(log.contains("invalid chunk."));
}

TEST_F(Updater, LeftoversAreRemovedWithoutARelaunch) {
    write(".upd_v2/res/a", "no manifest");
    write(".upd/legacy", "");
    EXPECT_EQ(launch(), 1);
    EXPECT_EQ(running(), "28 28 28");
    EXPECT_FALSE(exists(".upd_v2") || exists(".upd"));
}

// Patches build on one another, so 31, which is not ready, also holds back the finished 32. Both
// stay in the list, which leaves two entries. The status of 30 is text and must be read like the
// number 3.
TEST_F(Updater, ReadyPatchesAreAppliedUpToTheFirstUnfinishedOne) {
    for (const int version : {29, 30, 32}) unpackPatch(version);
    saveList(R"([{"file": "29.zip", "status": 3}, {"file": "30.zip", "status": "3"},
                 {"file": "31.zip", "status": 1}, {"file": "32.zip", "status": 3}])");
    EXPECT_EQ(launch(), 2);
    EXPECT_EQ(running(), "30 30 30");
    EXPECT_FALSE(exists(".tmp_unzip_v2/30.zip_tmp"));
    EXPECT_EQ(core::JsonReader::parse(savedList()).size(), 2U);
    EXPECT_EQ(launch(), 1);
}

TEST_F(Updater, OfThePatchFilesOnlyThoseOfReadyPatchesOutliveAStart) {
    // 29 was dropped from the list by a reset, 30 is applied now, 31 will be downloaded afresh and 32 waits for it.
    // Each also has the temporary file of a write that a power cut ended.
    for (const int version : {29, 30, 31, 32}) leavePatchFiles(version);
    saveList(R"([{"file": "30.zip", "status": 3}, {"file": "31.zip", "status": 1}, {"file": "32.zip", "status": 3}])");
    EXPECT_EQ(launch(), 2);
    EXPECT_EQ(running(), "30 30 30");
    EXPECT_THAT(workFiles(), ElementsAre(".tmp_unzip_v2/", ".tmp_unzip_v2/32.zip_tmp/", ".tmp_v2/", ".tmp_v2/32.zip",
                                         ".tmp_v2/32.zip.sig"));

    // The server's new chain replaces the list, and 33 fails.
    http.reply(kUpdateEndpoint, R"({"current": {"coreversion": 1, "cppversion": 1, "resversion": 33},
                                    "resources": [{"file": "33.zip"}]})");
    // Version 33 is newer than the running 30, so its list takes the place of the old one. The
    // files kept for 32 then belong to no listed patch and have to go too.
    launch();
    EXPECT_TRUE(log.contains("Download patch failed"));
    EXPECT_THAT(workFiles(), IsEmpty());
}

TEST_F(Updater, AWorkFolderThatIsALinkGoesAsALinkAndWhatItLeadsToStays) {
    // Elsewhere, what a start would remove from the data folder: a patch's leftovers and an older copy of the game.
    const platform::TemporaryFolder elsewhere;
    platform::FileUtil elsewhereFiles(elsewhere.path());
    const std::pair<std::string, std::string> files[] = {{".tmp_v2/29.zip", ""},
                                                         {".tmp_unzip_v2/29.zip_tmp/res/a", "29"},
                                                         {".upd_v2/src/flist.json", flist({1, 1, 27})},
                                                         {".upd/legacy", ""}};
    // The data folder has to exist before links can be made in it.
    std::filesystem::create_directories(host.files.getWritablePath());
    for (const auto& [name, content] : files) {
        ASSERT_TRUE(elsewhereFiles.writeFile(elsewhere.path() + name, content));
        const std::string folder = name.substr(0, name.find('/'));
        std::filesystem::create_directory_symlink(elsewhere.path() + folder, host.files.getWritablePath() + folder);
    }
    // One launch is enough: the linked copy of version 27 is not treated as an outdated update,
    // which would cost a relaunch.
    EXPECT_EQ(launch(), 1);
    EXPECT_EQ(running(), "28 28 28");
    for (const auto& [name, content] : files) {
        const std::string folder = host.files.getWritablePath() + name.substr(0, name.find('/'));
        // symlink_status looks at the link itself. A plain check would follow it and report on the
        // folder elsewhere.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder))) << name;
        EXPECT_EQ(elsewhereFiles.getTextFileContent(elsewhere.path() + name), content) << name;
    }
}

// In each case the working copy of version 29 is given up as well, because files of 30 may already
// lie over it. The game goes back to the package and the list is emptied, so the next start does
// not try the same patch again.
TEST_F(Updater, AnInterruptedApplyOrAPatchWithoutManifestRestoresThePackage) {
    const std::function<void()> mishaps[] = {
        [this] { saveList(R"([{"file": "30.zip", "status": 2}])"); },
        [this] { saveList(R"([{"file": "30.zip", "status": 5}])"); },
        [this] {
            ASSERT_TRUE(host.files.removeDirectory(host.files.getWritablePath() + ".tmp_unzip_v2/30.zip_tmp/src"));
        },
    };
    for (const auto& mishap : mishaps) {
        prepareSecondPatch();
        // The mishap comes after the preparation, which would otherwise write over it.
        mishap();
        EXPECT_EQ(launch(), 2);
        EXPECT_EQ(running(), "28 28 28");
        EXPECT_EQ(savedList(), "");
    }
}

TEST_F(Updater, ADamagedOrHostileSavedListTouchesNothing) {
    for (const auto* list : {"[{", "{}", "7", R"([{"status": 3}])", R"([{"file": "../victim", "status": 3}])"}) {
        prepareSecondPatch();
        // The name "../victim" leads from the unpack folder to this one, as
        // .tmp_unzip_v2/../victim_tmp. It holds a complete version 66, so following the name would
        // show in the running version.
        writeCopy("victim_tmp", DOWNLOAD_FLIST, 66);
        saveList(list);
        EXPECT_EQ(launch(), 1) << list;
        EXPECT_EQ(running(), "29 29 29");
        EXPECT_TRUE(exists("victim_tmp"));
    }
}

// Sweeps a window of failing operations over the whole launch. With 2 failures from operation 3,
// operations 3 and 4 fail and the rest succeed. The window moves on by one each round until it
// lies beyond the last operation and nothing fails.
TEST_F(Updater, WhateverFileOperationsFailTheGameRunsOnAWholeCopy) {
    const auto isWhole = AnyOf("28 28 28", "29 29 29", "30 30 30");
    // One failure, which a retry mends; a few, which defeat the retry; and a disk that stays broken.
    for (const int failures : {1, 2, 4, 1'000'000}) {
        bool hasStruck = true;
        for (int first = 1; hasStruck; ++first) {
            SCOPED_TRACE(fmt::format("{} failures from operation {}", failures, first));
            prepareSecondPatch();
            // The count lives in the lambda and starts at zero each round, because a new lambda is
            // made.
            host.files.faults().failWhen([=, count = 0](FileOperation, std::string_view) mutable {
                return ++count >= first && count < first + failures;
            });
            EXPECT_LE(launch(), 3);
            // Read before running() clears the faults.
            hasStruck = host.files.faults().hasStruck();
            EXPECT_THAT(running(), AnyOf("28 28 28", "30 30 30"));

            // The next start has a working disk and must also end on one whole version, whatever
            // the failures left behind.
            startNewProcess();
            launch();
            EXPECT_THAT(running(), isWhole);
        }
        // The last round had no failure, so the patch must have been applied. This shows that the
        // sweep did reach a normal launch.
        EXPECT_EQ(running(), "30 30 30");
    }
}

TEST_F(Updater, AnUpdateDirectoryThatCannotBeRemovedIsIgnored) {
    writeCopy(".upd_v2", FLIST, 27);
    host.files.faults().failWhen([](FileOperation operation, auto) { return operation == FileOperation::remove; });
    // The outdated copy cannot be deleted, so the second launch has to run without it rather than
    // ask for yet another relaunch.
    EXPECT_EQ(launch(), 2);
    EXPECT_EQ(running(), "28 28 28");
    EXPECT_TRUE(http.requests().empty()) << "a patch would be laid over the remains";
}

TEST_F(Updater, ABrokenPackageManifestCausesOneRelaunch) {
    writePackageFile("src/flist.json", "moo");
    http.reply(kUpdateEndpoint, R"({"current": {"coreversion": 1, "cppversion": 1, "resversion": 29}})");
    EXPECT_EQ(launch(), 2);
}

// One request and three retries make four, whether the reply is empty, not JSON, lacks the
// versions, has a version that is no number, or lists a patch without a file.
TEST_F(Updater, ABadReplyIsAskedForFourTimes) {
    for (const auto* reply :
         {"", "<html>", "{}", R"({"current": {"coreversion": 1, "cppversion": 1, "resversion": "x"}})",
          R"({"current": {"coreversion": 1, "cppversion": 1, "resversion": 29}, "resources": [{}]})"}) {
        http.clearRequests();
        http.reply(kUpdateEndpoint, reply);
        launch();
        EXPECT_EQ(http.requests().size(), 4U) << reply;
    }
    EXPECT_EQ(http.requests()[0].post, "game=com.brisvane.zentrik&coreversion=1&cppversion=1&resversion=28");

    http.clearRequests();
    http.setNetworkAvailable(false);
    launch();
    // With no network, not even the first request is sent.
    EXPECT_TRUE(http.requests().empty());
}

// A server version equal to the running 28 saves no list. With 29 the list is saved, but the
// server's own status 3 becomes 0, since a patch is ready only once this device has prepared it.
// Numbers sent as text are accepted, and a missing md5 or size is stored as empty or 0.
TEST_F(Updater, OnlyANewerServerVersionReplacesTheListAndNeverWithReadyPatches) {
    const auto replyWith = [this](int version) {
        http.reply(kUpdateEndpoint,
                   fmt::format(R"({{"current": {{"coreversion": "1", "cppversion": 1, "resversion": {}}},
            "resources": [{{"file": "a.zip", "status": 3}}, {{"file": "b.zip", "md5": "m", "size": "5"}}]}})",
                               version));
        launch();
    };
    replyWith(28);
    EXPECT_EQ(savedList(), "");
    replyWith(29);
    EXPECT_EQ(savedList(),
              R"([{"file":"a.zip","md5":"","size":0,"status":0},{"file":"b.zip","md5":"m","size":5,"status":0}])");
}

TEST_F(Updater, AListTakesNoMorePatchesThanAServerSendsAtOnce) {
    const auto replyWith = [this](int count) {
        auto resources = core::Json::list();
        for (int patch = 1; patch <= count; ++patch) {
            resources.push(core::Json::object({{"file", fmt::format("{}.zip", 28 + patch)}, {"size", 1000}}));
        }
        const auto current = core::Json::object({{"coreversion", 1}, {"cppversion", 1}, {"resversion", 28 + count}});
        http.reply(kUpdateEndpoint, core::Json::object({{"current", current}, {"resources", resources}}).dump());
        // The log keeps growing over the launches, so the lines are counted from here on and an
        // earlier cut is not counted again.
        const std::size_t before = log.lines().size();
        launch();
        const auto isCut = [](const std::string& line) { return line.find("took the first") != line.npos; };
        return std::count_if(log.lines().begin() + static_cast<std::ptrdiff_t>(before), log.lines().end(), isCut);
    };
    // The server sends a longer chain in parts, so the first patches of any list are a chain that the next answer
    // goes on with.
    for (const int count : {core::kMostPatches, core::kMostPatches + 1}) {
        EXPECT_EQ(replyWith(count), count > core::kMostPatches ? 1 : 0) << count;
        const auto saved = core::JsonReader::parse(savedList());
        EXPECT_EQ(saved.size(), std::size_t{core::kMostPatches}) << count;
        // The list is cut at its end: the last entry kept is the same for both counts, and the
        // chain still begins at 29.
        EXPECT_EQ(saved.at(core::kMostPatches - 1)["file"].text(), fmt::format("{}.zip", 28 + core::kMostPatches));
    }
    // An answer far longer than any list of them is not read at all.
    http.clearRequests();
    replyWith(100 * core::kMostPatches);
    EXPECT_TRUE(log.contains("the answer is too large"));
    // An oversized answer is handled like a bad one and asked for again, four times in all.
    EXPECT_EQ(http.requests().size(), 4U);
}

}  // namespace
}  // namespace frame
