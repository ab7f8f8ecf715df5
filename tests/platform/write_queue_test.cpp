/*
 * Pins down the order in which WriteQueue does its writes and tells of them, and how an HTTP
 * manager and Preferences depend on that order. Disk plays a slow disk: a write blocks inside the
 * queue until the test lets its name go, so more can be posted or pumped at a known moment. The
 * name of a write in Disk is separate from the file name given to post(), by which the queue tells
 * whether two writes are for the same file.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/files/temporary_folder.h"
#include "platform/files/write_queue.h"
#include "platform/http/scripted_http.h"
#include "platform/preferences.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Writes that hold on until they are let go, and note the order in which they ran.
class Disk {
public:
    // The closure keeps a pointer to this Disk, so the Disk must outlive the queue that holds it.
    // `isWritten` is the result that the write reports, and it reaches the callback given to
    // post().
    WriteQueue::Write write(std::string name, bool isWritten = true) {
        return [this, name = std::move(name), isWritten](FileUtil&) {
            std::unique_lock lock(_mutex);
            _started.push_back(name);
            _changed.notify_all();
            // Waiting gives up the mutex, without which letGo() could not get in. A name that was
            // let go earlier passes at once.
            _changed.wait(lock, [this, &name] { return _letGo.contains(name); });
            _done.push_back(name);
            return isWritten;
        };
    }
    void letGo(const std::string& name) {
        const std::scoped_lock lock(_mutex);
        // The permission stays, so it doesn't matter whether it is given before the write starts
        // or after.
        _letGo.insert(name);
        _changed.notify_all();
    }
    // Returns at once for a write that has already begun, as the started names are kept.
    void waitUntilStarted(const std::string& name) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this, &name] { return std::ranges::count(_started, name) > 0; });
    }
    std::vector<std::string> done() {
        // The writer's thread may be adding a name, so a copy is taken under the lock.
        const std::scoped_lock lock(_mutex);
        return _done;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _started;
    std::vector<std::string> _done;
    std::set<std::string> _letGo;
};

// `writes` comes last and is destroyed first, while the disk and the files that its remaining
// writes use are still there.
struct WriteQueueTest : testing::Test {
    TemporaryFolder folder;
    FileUtil files{folder.path()};
    Disk disk;
    WriteQueue writes;
};

TEST_F(WriteQueueTest, FilesChangeInTheOrderOfTheChangesAndOnlyTheLatestWaitingWriteOfAFileIsDone) {
    std::vector<std::pair<std::string, bool>> told;
    const auto tell = [&told](std::string name) {
        return [&told, name = std::move(name)](bool written) { told.emplace_back(name, written); };
    };
    writes.post(files, "save", disk.write("save 1"), tell("save 1"));
    // From here "save 1" is running and can't be replaced; without the wait, "save 2" might take
    // its place.
    disk.waitUntilStarted("save 1");
    writes.post(files, "save", disk.write("save 2"), tell("save 2"));
    // A write of another file in between keeps "save 2" in its turn: were "save 3" to replace it
    // there, a later save would reach the disk before these preferences.
    writes.post(files, "preferences", disk.write("preferences 1", false), tell("preferences 1"));
    writes.post(files, "save", disk.write("save 3"), tell("save 3"));
    // Straight after one of its own file that has not begun, a write takes its place.
    writes.post(files, "save", disk.write("save 4"), tell("save 4"));
    EXPECT_FALSE(writes.isIdle());
    // "save 3" is not let go, so if it were run after all, finish() would hang on it.
    for (const char* name : {"save 1", "save 2", "preferences 1", "save 4"}) disk.letGo(name);
    writes.finish();

    EXPECT_TRUE(writes.isIdle());
    EXPECT_THAT(disk.done(), ElementsAre("save 1", "save 2", "preferences 1", "save 4"));
    // Told between frames, by the pump, never from the writer's thread.
    EXPECT_THAT(told, ElementsAre(std::pair{"save 1", true}, std::pair{"save 2", true},
                                  std::pair{"preferences 1", false}, std::pair{"save 4", true}));
}

TEST_F(WriteQueueTest, ARequestGoesOutOnlyOnceTheWritesBeforeItsPumpHaveEndedAndWaitsForNoLaterOne) {
    ScriptedHttp http;
    std::vector<std::string> heard;
    http.respond(ScriptedHttp::kAnyEndpoint, [&heard](const HttpRequest& request) {
        heard.push_back(request.url);
        return std::optional(HttpReply::success("OK"));
    });
    http.holdFor(&writes);
    const auto send = [&http](std::string url) { http.send({.url = std::move(url)}, [](const HttpReply&) {}); };

    writes.post(files, "save", disk.write("reward"));
    send("taken.php");
    // Several pumps, so that a request merely sent a frame late would show. They also come before
    // "later" is posted, so "taken.php" has just the reward to wait for.
    for (int frame = 0; frame < 3; ++frame) http.pump();
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_FALSE(http.isIdle());

    // A later change is still on its way to the disk; the request does not wait for it.
    disk.waitUntilStarted("reward");
    writes.post(files, "preferences", disk.write("later"));
    // Sent behind a write that is still held, so this one must stay back while "taken.php" goes
    // out.
    send("later.php");
    disk.letGo("reward");
    while (writes.written() == 0) std::this_thread::yield();
    for (int frame = 0; frame < 3; ++frame) http.pump();
    EXPECT_THAT(heard, ElementsAre("taken.php"));

    disk.letGo("later");
    writes.finish();
    for (int frame = 0; frame < 3; ++frame) http.pump();
    EXPECT_THAT(heard, ElementsAre("taken.php", "later.php"));
    EXPECT_TRUE(http.isIdle());
}

TEST_F(WriteQueueTest, ByHandTheWritesWaitForThePumpAndTheQueueEndsWithThoseLeft) {
    {
        WriteQueue byHand(WriteQueue::Mode::byHand);
        for (const char* name : {"a", "b"}) {
            // Let go beforehand, because pump() does the writes before it returns and would
            // otherwise block the test.
            disk.letGo(name);
            byHand.post(files, name, disk.write(name));
        }
        EXPECT_THAT(disk.done(), testing::IsEmpty());
        byHand.pump();
        EXPECT_THAT(disk.done(), ElementsAre("a", "b"));
        disk.letGo("c");
        // Not pumped: leaving the scope destroys the queue, which has to do this write on its way
        // out.
        byHand.post(files, "c", disk.write("c"));
    }
    EXPECT_THAT(disk.done(), ElementsAre("a", "b", "c"));
}

TEST_F(WriteQueueTest, PreferencesShareTheQueueSoThatAShortFileWaitsBehindALongerOne) {
    // Holds the front of the queue, so the preferences file can't appear until "save" is let go.
    writes.post(files, "save", disk.write("save"));
    {
        Preferences preferences(files, writes, {});
        preferences.setBoolForKey("sound", true);
        EXPECT_FALSE(files.isFileExist(folder.path() + "preferences.json"));
        disk.letGo("save");
        writes.finish();
    }
    EXPECT_EQ(files.getTextFileContent(folder.path() + "preferences.json"), R"({"sound":"true"})");
}

}  // namespace
}  // namespace platform
