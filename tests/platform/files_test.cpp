/*
 * Runs the file layer, the zip reader and the preferences against a real folder that is made anew
 * for each test. Most content is written through the gate, a FileUtil opened on that folder, while
 * links, pipes and other obstacles are put there behind its back with direct system calls. The
 * gate's fault hook sees the operations as they come, so a test can record them, fail one of them
 * or change the disk in between. What counts at the end is mostly what stands on the disk, not
 * only what a call returned.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/files/file_util.h"
#include "platform/files/path.h"
#include "platform/files/temporary_folder.h"
#include "platform/files/zip.h"
#include "platform/preferences.h"
#include "support/log_capture.h"
#include "support/shell.h"
#include "support/small_disk.h"
#include "support/zip_builder.h"

namespace platform {
namespace {

using namespace std::string_literals;
using support::makeZip;
using testing::HasSubstr;

// Names are appended straight to the folder's path, which therefore has to end in a slash. A read
// that fails gives an empty text, so compare with content that isn't empty where the difference
// matters.
struct Files : testing::Test {
    std::string at(const std::string& name) const { return folder.path() + name; }
    std::string read(const std::string& name) const { return files.getTextFileContent(at(name)); }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void write(const std::string& name, std::string_view content) { ASSERT_TRUE(files.writeFile(at(name), content)); }

    // Declared before the gate, which is built from its path: members are initialised in this
    // order and destroyed in the reverse one.
    TemporaryFolder folder;
    FileUtil files{folder.path()};
};

TEST_F(Files, AWriteTakesTheStepsThatMakeItDurable) {
    std::vector<FileOperation> steps;
    // Returning false lets the operation go ahead, so the hook only records.
    files.faults().failWhen([&steps](FileOperation operation, std::string_view) {
        steps.push_back(operation);
        return false;
    });
    write("new/save", "content");
    using enum FileOperation;
    // The content is synced before the rename, so the final name never stands for half a file; the
    // sync after it makes the new name last as well. makeFolder leads because "new/" doesn't exist
    // yet.
    EXPECT_THAT(steps, testing::ElementsAre(makeFolder, create, write, sync, close, rename, sync));
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesAWholeFile) {
    // Fails the first operation of the write, then the second, and so on, so no step is left out
    // and the test needn't know how many there are.
    for (int nth = 1;; ++nth) {
        // Disarmed first, or writing "old" could meet the fault meant for "new".
        files.faults().clear();
        write("save", "old");
        files.faults().failNth(nth);
        const auto written = files.writeFile(at("save"), "new");
        // A fault that hasn't struck means that the write had fewer than nth operations, so all of
        // them have been tried.
        if (!files.faults().hasStruck()) break;
        ASSERT_FALSE(written);
        EXPECT_THAT(written.error().message, HasSubstr(folder.path()));
        // Both are allowed: a fault before the rename leaves the old content, one in the sync
        // after it the new.
        EXPECT_THAT(read("save"), testing::AnyOf("old", "new"));
        EXPECT_FALSE(files.isFileExist(at("save.tmp")));
    }
    files.faults().clear();
    EXPECT_EQ(read("save"), "new");
}

TEST_F(Files, TheFirstFolderOfTheSearchOrderWins) {
    write("patch/a", "patched");
    write("package/a", "original");
    write("package/b", "only here");
    // One folder is given without a closing slash and one with it; both have to work.
    files.setSearchPaths({at("patch"), at("package/")});
    EXPECT_EQ(*files.readResource("a"), "patched");
    EXPECT_EQ(*files.readResource("b"), "only here");
    // A full path goes past the search order, or the patched file would be read here.
    EXPECT_EQ(*files.readResource(at("package/a")), "original");
    EXPECT_THAT(files.readResource("c.png").error().message, HasSubstr("c.png"));
}

TEST_F(Files, CopyingAFolderMergesIt) {
    write("from/deep/a", "new");
    write("to/deep/a", "old");
    write("to/b", "kept");
    ASSERT_TRUE(files.copyDirectory(at("from"), at("to")));
    EXPECT_EQ(read("to/deep/a"), "new");
    EXPECT_EQ(read("to/b"), "kept");
    // A source that doesn't exist is an error, not an empty folder to merge.
    EXPECT_FALSE(files.copyDirectory(at("absent"), at("to")));
}

TEST_F(Files, RemovingAFolderDoesNotFollowLinks) {
    write("precious/a", "kept");
    write("doomed/deep/b", "");
    std::filesystem::create_directory_symlink(at("precious"), at("doomed/link"));
    std::filesystem::create_directory_symlink(at("precious"), at("link"));
    // With the closing slash the system itself would follow "link/" to its target; here the link
    // alone has to go. A folder that is already absent counts as removed.
    for (const auto* name : {"doomed/", "link/", "absent/"}) {
        EXPECT_TRUE(files.removeDirectory(at(name)));
        EXPECT_FALSE(files.isDirectoryExist(at(name)));
    }
    EXPECT_EQ(read("precious/a"), "kept");
}

TEST_F(Files, InTheDataFolderALinkLeadsNowhereAndAPipeIsNeverWaitedOn) {
    const TemporaryFolder outside;
    ASSERT_TRUE(FileUtil(outside.path()).writeFile(outside.path() + "deep/a", "kept"));
    // This link lies outside the gate's folder, for the check further down that links are refused
    // only within it.
    std::filesystem::create_symlink(outside.path() + "deep/a", outside.path() + "link");
    std::filesystem::create_symlink(outside.path() + "deep/a", at("file"));
    std::filesystem::create_directory_symlink(outside.path() + "deep", at("folder"));
    // Opening a pipe to read normally blocks until somebody opens it to write, and nobody does
    // here.
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);

    // "file" is a link itself, while "folder/a" has a link in the middle of its path; both must be
    // refused.
    for (const auto* name : {"file", "folder/a"}) EXPECT_FALSE(files.readFile(at(name), 100)) << name;
    for (const auto* name : {"file", "folder/a", "pipe"}) EXPECT_FALSE(files.isFileExist(at(name))) << name;
    // A read that waits on the pipe waits for ever, so it is made in a process of its own, which ends in ten seconds.
    if (const pid_t reader = ::fork(); reader == 0) {
        ::alarm(10);
        ::_exit(files.readFile(at("pipe"), 100) ? 1 : 0);
    } else {
        int status = 0;
        ::waitpid(reader, &status, 0);
        // The child ends with 0 only if the read was refused. If the alarm kills it, it hasn't
        // exited normally and WIFEXITED is false.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the read waited for a writer";
    }
    EXPECT_FALSE(files.isDirectoryExist(at("folder")));
    EXPECT_FALSE(files.listDirectory(at("folder/")));
    EXPECT_FALSE(files.copyDirectory(at("folder"), at("copy")));
    EXPECT_FALSE(files.writeFile(at("folder/b"), ""));
    EXPECT_FALSE(files.createDirectory(at("folder/c")));
    EXPECT_FALSE(files.renameFile(at("folder/a"), at("moved")));
    // Nothing counts as standing behind the link, so a removal has nothing to do and succeeds. The
    // file outside must still be there, which the last line of the test checks.
    EXPECT_TRUE(files.removeFile(at("folder/a")));
    EXPECT_TRUE(files.removeDirectory(at("folder/a")));
    EXPECT_EQ(*files.readFile(outside.path() + "link", 100), "kept") << "a link elsewhere is followed";

    // Here the names are the obstacles themselves, and each is removed without touching what it
    // leads to.
    for (const auto* name : {"file", "folder/", "pipe"}) EXPECT_TRUE(files.removeDirectory(at(name))) << name;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(*files.readFile(outside.path() + "deep/a", 100), "kept");
}

TEST_F(Files, WhatStandsAtATemporaryNameNeitherCatchesNorStopsAWrite) {
    const TemporaryFolder outside;
    const std::string precious = outside.path() + "precious";
    ASSERT_TRUE(FileUtil(outside.path()).writeFile(precious, "kept"));
    // Each entry would do its own harm: writing through either link would change the precious
    // file, a folder with content can't be replaced by a plain rename or unlink, and a pipe could
    // block the one who opens it.
    const std::function<void(const std::string&)> entries[] = {
        [&](const std::string& path) { std::filesystem::create_hard_link(precious, path); },
        [&](const std::string& path) { std::filesystem::create_symlink(precious, path); },
        [&](const std::string& path) { std::filesystem::create_directories(path + "/deep"); },
        [&](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
    };
    for (const auto& put : entries) {
        for (const auto* name : {"save.tmp", ".probe"}) {
            put(at(name));
            // Preparing the folder and writing the save together must clear the entry away,
            // whichever of the two names it has.
            ASSERT_TRUE(files.prepareWritableFolder()) << name;
            write("save", "new");
            EXPECT_EQ(read("save"), "new");
            EXPECT_TRUE(files.isMissing(at(name))) << name;
            // Removed so that the next round writes the save afresh.
            EXPECT_TRUE(files.removeFile(at("save")));
        }
    }
    EXPECT_EQ(files.getTextFileContent(precious), "kept");
    // A count of 1 shows that no hard link to the file was left behind, not even under the name of
    // the save.
    EXPECT_EQ(std::filesystem::hard_link_count(precious), 1);
}

TEST_F(Files, AFolderSwappedForALinkBetweenTheGatesStepsLeadsNowhere) {
    const TemporaryFolder outside;
    ASSERT_TRUE(FileUtil(outside.path()).writeFile(outside.path() + "a", "precious"));
    ASSERT_TRUE(FileUtil(outside.path()).writeFile(outside.path() + "outsider", ""));
    using Step = std::function<void()>;
    // Each step finds "inner/" as a folder of its own, and meets a link to the outside folder there at its first
    // operation of the file layer.
    const std::pair<std::string_view, Step> steps[] = {
        {"write", [&] { std::ignore = files.writeFile(at("inner/a"), "caught"); }},
        {"read", [&] { EXPECT_NE(files.getTextFileContent(at("inner/a")), "precious"); }},
        {"list",
         [&] {
             // The listing may fail or show the folder that was moved away; it must only not show
             // the outside one.
             const auto names = files.listDirectory(at("inner"));
             EXPECT_THAT(names ? *names : std::vector<std::string>(), testing::Not(testing::Contains("outsider")));
         }},
        {"make a folder", [&] { std::ignore = files.createDirectory(at("inner/deep")); }},
        {"rename", [&] { std::ignore = files.renameFile(at("inner/a"), at("inner/b")); }},
        {"move aside", [&] { std::ignore = files.moveAside(at("inner/a"), ".old", 3); }},
        {"remove", [&] { std::ignore = files.removeFile(at("inner/a")); }},
        {"remove the folder", [&] { std::ignore = files.removeDirectory(at("inner/")); }},
        {"copy", [&] { std::ignore = files.copyDirectory(at("inner/"), at("copy")); }},
    };
    // The hook's switch makes the gate go through a path one name at a time, so every step is
    // tried in both ways.
    for (const bool walks : {false, true}) {
        for (const auto& [name, step] : steps) {
            const std::string what = fmt::format("{}{}", name, walks ? ", one name at a time" : "");
            // The round before may have left the folder, its moved copy or both, and either would
            // be in the way of the next swap.
            std::filesystem::remove_all(at("inner"));
            std::filesystem::remove_all(at("moved"));
            write("inner/a", "mine");
            files.faults().walkEachName(walks);
            bool swapped = false;
            files.faults().failWhen([&](FileOperation, std::string_view) {
                // exchange returns the old value, so only the first operation of the step makes
                // the swap, and later ones meet the link.
                if (!std::exchange(swapped, true)) {
                    std::filesystem::rename(at("inner"), at("moved"));
                    std::filesystem::create_directory_symlink(outside.path(), at("inner"));
                }
                return false;
            });
            step();
            // Proves that the step reached the hook at all; otherwise the checks below would pass
            // without a test.
            EXPECT_TRUE(swapped) << what;
            // Also needed because the hook refers to a variable of this round, which is gone in
            // the next.
            files.faults().clear();
            std::vector<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(outside.path()))
                found.push_back(entry.path().filename());
            // The exact list catches a file added, removed or renamed outside; the content of "a"
            // is checked separately.
            EXPECT_THAT(found, testing::UnorderedElementsAre("a", "outsider")) << what;
            EXPECT_EQ(files.getTextFileContent(outside.path() + "a"), "precious") << what;
            if (std::filesystem::is_symlink(at("inner"))) std::filesystem::remove(at("inner"));
        }
    }
}

TEST_F(Files, AReadTakesNoMoreThanItsBound) {
    write("file", "12345");
    // The bound is inclusive: five bytes fit a bound of 5 and are refused at 4.
    EXPECT_EQ(*files.readFile(at("file"), 5), "12345");
    EXPECT_THAT(files.readFile(at("file"), 4).error().message, HasSubstr("larger than"));
    // Far more than there is memory for, on no room at all.
    std::filesystem::resize_file(at("file"), 4ULL << 30);
    EXPECT_THAT(files.readFile(at("file"), FileUtil::kLargestResource).error().message, HasSubstr("larger than"));
    // The text form has no way to report the error and gives an empty string.
    EXPECT_EQ(files.getTextFileContent(at("file")), "");
    // A file that tells no size is read to its end all the same, and held to the bound as it is read.
    const std::string untold = "/proc/self/maps";
    // Makes sure that the system really reports 0 here, or the case would test nothing new.
    ASSERT_EQ(std::filesystem::file_size(untold), 0U);
    const auto whole = files.readFile(untold, FileUtil::kLargestResource);
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->size(), 100U);
    // The last line is complete, so the text wasn't cut off on the way.
    EXPECT_EQ(whole->back(), '\n');
    EXPECT_THAT(files.readFile(untold, 100).error().message, HasSubstr("larger than"));
}

TEST_F(Files, AFileIsMovedAsideOnlyToANameWhereNothingStands) {
    write("save", "damaged");
    write("save.old", "first");
    std::filesystem::create_directory(at("save.old2"));
    // The first candidate has no number and the next ones count from 2. "save.old" is a file and
    // "save.old2" a folder, so the third and last try, "save.old3", is free.
    EXPECT_EQ(*files.moveAside(at("save"), ".old", 3), at("save.old3"));
    EXPECT_EQ(read("save.old"), "first");

    write("save", "again");
    // All three names are taken now, the last by the move above, and the file must stay where it
    // is.
    EXPECT_THAT(files.moveAside(at("save"), ".old", 3).error().message, HasSubstr("3 names"));
    EXPECT_EQ(read("save"), "again");
    // A name that can't be looked at ends the search, as a failed move.
    const std::string tooLong = at(std::string(250, 'a'));
    write(std::string(250, 'a'), "");
    // 250 letters and 10 more make 260, over the usual limit of 255 for one name. The lookup fails
    // with an error that must not pass for a free name. With ".tmp" the name is 254 long, so the
    // write above still fits.
    EXPECT_FALSE(files.moveAside(tooLong, std::string(10, 'b'), 100));
    EXPECT_TRUE(files.isFileExist(tooLong));
}

TEST_F(Files, EveryOtherWriteLeavesTheSaveItsRoomAndWhatHoldsRoomBesideItGivesWayToIt) {
    const support::SmallDisk small(folder.path(), "disk", 512);
    if (!small.isMounted()) GTEST_SKIP() << "a disk can't be mounted here";
    const std::string disk = at("disk/");
    {
        // The block ends the gate's life before the small disk goes away.
        FileUtil gate(disk);
        const std::string save = disk + "match.data";
        gate.keepRoomFor(save);
        const std::string content(40 << 10, 's');
        ASSERT_TRUE(gate.writeFile(save, content));
        // The room kept follows the size of the save last written, here 40,960 bytes, and adds a
        // fixed part for growth.
        EXPECT_EQ(gate.roomKept(), content.size() + SaveRoom::kRoomToGrow);

        // Downloads, say, stop where the next copy of the save would find too little.
        int pictures = 0;
        // Writes until the first refusal, which has to come from the reserve and not from a full
        // disk.
        for (;; ++pictures) {
            const auto written = gate.writeFile(fmt::format("{}pictures/{}.png", disk, pictures), content);
            if (!written) {
                EXPECT_THAT(written.error().message, HasSubstr("room that the save needs"));
                break;
            }
        }
        // The reserve must leave some room for others, not refuse them all.
        EXPECT_GT(pictures, 0);
        EXPECT_GE(*gate.freeRoom(), gate.roomKept());
        // The save itself may use the reserve, even at twice its size, 81,920 bytes.
        ASSERT_TRUE(gate.writeFile(save, content + content));

        // Filled by what the gate does not write, the disk has room for the save only once that gives some back, here
        // in a second step, after a first that gave back too little; one with nothing more to give fails the save.
        support::runShell(disk, "head -c 1m /dev/zero > other || true");
        // False says that there is nothing more to give back, which ends the attempts.
        gate.onShortOfRoom([] { return false; });
        EXPECT_FALSE(gate.writeFile(save, content));
        int givenBack = 0;
        // Called again as long as room is short. The first call frees nothing but returns true,
        // the second removes the big file, and a third would return false.
        gate.onShortOfRoom([&] {
            if (++givenBack == 2) support::runShell(disk, "rm other");
            return givenBack <= 2;
        });
        EXPECT_TRUE(gate.writeFile(save, content));
        EXPECT_EQ(givenBack, 2);
        EXPECT_EQ(gate.getTextFileContent(save), content);
        EXPECT_TRUE(gate.writeFile(save, content));
        // Still 2: with enough room the write doesn't ask for any.
        EXPECT_EQ(givenBack, 2);
    }
}

TEST(Path, OnlyANameThatStaysInItsFolderIsPlain) {
    // Two dots are harmful only as the whole name, so "..a" is plain.
    for (const auto& name : {"patch.zip"s, "..a"s, "a b"s}) EXPECT_TRUE(isPlainFileName(name)) << name;
    // The s suffix keeps the zero byte within the last name. A C call would stop there and see
    // "..", the parent folder.
    for (const auto& name : {""s, "."s, ".."s, "../a"s, "/a"s, "a/"s, "a\\b"s, "..\0a"s}) {
        EXPECT_FALSE(isPlainFileName(name)) << name;
    }
}

TEST_F(Files, AZipIsUnpackedWithItsFolders) {
    // "res/" has no entry of its own, so unpacking has to make it for the file; "none" is an empty
    // file and "empty/" a folder without files.
    const std::string zip = makeZip({{"empty/", "", S_IFDIR}, {"res/a.txt", std::string(100'000, 'a')}, {"none", ""}});
    ASSERT_TRUE(extractZip(files, zip, at("out")));
    EXPECT_EQ(read("out/res/a.txt"), std::string(100'000, 'a'));
    EXPECT_TRUE(files.isFileExist(at("out/none")));
    EXPECT_TRUE(files.isDirectoryExist(at("out/empty")));
}

TEST_F(Files, AHostileZipWritesNothing) {
    // Names that climb out, also from within a folder or with a backslash, a full path, two kinds
    // of entry that are neither file nor folder, and one that is too large.
    const support::ZipEntry hostile[] = {
        {"../escaped", "x"},
        {"res/../../escaped", "x"},
        {"..\\escaped", "x"},
        {at("escaped"), "x"},
        {"link", "/etc", S_IFLNK},
        {"pipe", "", S_IFIFO},
        {"bomb", std::string(1000, 'x')},
    };
    for (const support::ZipEntry& entry : hostile) {
        // The good entry comes first, so the archive has to be judged as a whole before anything
        // is written. For the bomb the sum decides: 1 + 1000 bytes exceed 1000.
        EXPECT_FALSE(extractZip(files, makeZip({{"good", "x"}, entry}), at("out"), {.maxUnpackedBytes = 1000}));
        // Not even the target folder "out" may be made.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << entry.name;
    }
    EXPECT_FALSE(extractZip(files, makeZip({{"a", ""}, {"b", ""}}), at("out"), {.maxEntries = 1}));
    EXPECT_FALSE(extractZip(files, "no zip at all", at("out")));
}

TEST_F(Files, AZipThatLiesAboutItsContentIsRefused) {
    const std::string zip = makeZip({{"a", std::string(100'000, 'a')}});
    // Both offsets count from the start of the entry's record in the central directory, whose
    // signature is searched for below.
    constexpr std::size_t kChecksumField = 16;
    constexpr std::size_t kSizeField = 24;
    for (const std::size_t field : {kChecksumField, kSizeField}) {
        std::string forged = zip;
        // Overwrites one field with a little-endian 16, so either the checksum or the size of
        // 100,000 is wrong, never both.
        forged.replace(zip.rfind("PK\1\2") + field, 4, "\x10\0\0\0"s);
        EXPECT_FALSE(extractZip(files, forged, at("out")));
        EXPECT_FALSE(files.isFileExist(at("out/a")));
    }
}

TEST_F(Files, PreferencesOutliveTheRun) {
    Preferences first(files);
    first.setStringForKey("name", "牛 \"moo\"");
    first.setBoolForKey("sound", false);
    first.setIntegerForKey("time", 1LL << 40);

    // The first object is still alive, so its changes must have reached the file without waiting
    // for its end.
    const Preferences second(files);
    EXPECT_EQ(second.getStringForKey("name"), "牛 \"moo\"");
    EXPECT_FALSE(second.getBoolForKey("sound", true));
    EXPECT_EQ(second.getIntegerForKey("time"), 1LL << 40);
    EXPECT_TRUE(second.getBoolForKey("music", true));
    // The stored text is no number, so the fallback is returned.
    EXPECT_EQ(second.getIntegerForKey("name", 7), 7);
}

TEST_F(Files, PreferencesSurviveADamagedFileAndAFailedWrite) {
    const support::LogCapture log;
    // The JSON breaks off in the middle; the object must still start and be usable.
    write("preferences.json", R"({"sound": )");
    Preferences preferences(files);
    // The next file operation fails, so the change below isn't written but still holds in memory.
    files.faults().failNth(1);
    preferences.setBoolForKey("sound", true);
    EXPECT_TRUE(log.contains("preferences.json"));
    EXPECT_TRUE(preferences.getBoolForKey("sound"));

    // The same value again has to be written: equal to what is in memory, it is still not on the
    // disk.
    preferences.setBoolForKey("sound", true);
    EXPECT_TRUE(Preferences(files).getBoolForKey("sound"));
}

TEST_F(Files, PreferencesKeepWhatIsNoTextAsWritten) {
    write("preferences.json", R"({"text": "a \"b\"", "time": 12, "on": true, "list": [1, {"a": "x"}]})");
    const Preferences preferences(files);
    EXPECT_EQ(preferences.getStringForKey("text"), "a \"b\"");
    EXPECT_EQ(preferences.getIntegerForKey("time"), 12);
    EXPECT_TRUE(preferences.getBoolForKey("on"));
    // A list is returned as JSON text, without the spaces of the file.
    EXPECT_EQ(preferences.getStringForKey("list"), R"([1,{"a":"x"}])");
}

TEST_F(Files, PreferencesThatCannotBeReadAreFoundWithoutTouchingTheGateAndKeepTheFolderWhenTaken) {
    // A folder under the file's name exists but can't be read as a file.
    std::filesystem::create_directory(at("preferences.json"));
    Preferences::Found found = Preferences::find(files);
    EXPECT_TRUE(found.unreadable);
    // Finding only looks; it is take that makes the gate keep the writable folder.
    EXPECT_FALSE(files.keepsWritableFolder());
    EXPECT_TRUE(Preferences::take(files, std::move(found)).empty());
    EXPECT_TRUE(files.keepsWritableFolder());
}

TEST_F(Files, ALongPreferencesFileIsWrittenAsideAndEveryChangeLandsInItsOrder) {
    {
        Preferences preferences(files);
        // 4,194,304 quotes, each escaped with a backslash, make over 8 million bytes in the file.
        preferences.setStringForKey("news", std::string(4 << 20, '"'));
        preferences.setBoolForKey("sound", true);
        // Short again, which is written after the long one all the same.
        preferences.setStringForKey("news", "short");
    }
    // Read only after the object is gone, whose end must leave no write outstanding. The short
    // text last set wins, and the change made in between isn't lost.
    EXPECT_EQ(read("preferences.json"), R"({"news":"short","sound":"true"})");
}

}  // namespace
}  // namespace platform
