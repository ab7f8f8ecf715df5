#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/file_util.h"

namespace platform {

/// Writes the game's files one after the other, in the order in which they were changed, so that the disk only ever
/// holds what the game held at one moment: on a thread of its own, so that no frame waits for the disk, or, on virtual
/// time, when pump() is called. A write that has not begun gives way to a later one of the same file that was posted
/// straight after it.
class WriteQueue {
public:
    enum class Mode {
        aside,
        /// On the calling thread, at pump(): for tests that step frames on virtual time.
        byHand,
        /// On the calling thread as well, but only at writeUpTo(): for tests of a disk that falls behind the frames,
        /// and so behind the requests that they send.
        late,
    };
    /// Writes through the gate that it is given, and gives whether the file was written.
    using Write = std::function<bool(FileUtil& files)>;
    /// Told between frames, on the main thread, whether the write went through.
    using OnWritten = std::function<void(bool written)>;
    /// Counts the writes posted, from 1.
    using Ticket = std::uint64_t;

    explicit WriteQueue(Mode mode = Mode::aside);
    /// Does the writes that wait, without telling anyone of them.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    bool isAside() const { return _mode == Mode::aside; }
    /// Whether a write may still be under way once the frame after the one that posted it has begun.
    bool fallsBehind() const { return _mode != Mode::byHand; }

    /// Queues a write of `path`, through a copy of `files` as the gate is now, which refuses the write as `files` would
    /// if the data folder is kept; by hand through `files` itself. Waits while many writes are queued already.
    void post(FileUtil& files, const std::string& path, Write write, OnWritten onWritten = {});
    /// The ticket of the last write posted.
    Ticket posted() const;
    /// Every write up to this ticket is done, written or failed.
    Ticket written() const;
    bool isIdle() const { return written() == posted(); }

    /// Tells the writes that ended; by hand, does the writes that wait first.
    void pump();
    /// Late: does the writes that wait up to that ticket.
    void writeUpTo(Ticket ticket);
    /// Waits until every write posted is done, and tells them.
    void finish();

private:
    struct Job {
        std::optional<FileUtil> copy;
        FileUtil* files = nullptr;
        std::string path;
        Write write;
        OnWritten onWritten;
        Ticket ticket = 0;
    };
    struct Outcome {
        OnWritten onWritten;
        bool written = false;
    };

    void run();
    /// Does the first job waiting, with the lock held on entry and on return.
    void writeNext(std::unique_lock<std::mutex>& lock);

    const Mode _mode;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    std::vector<Outcome> _ended;
    Ticket _posted = 0;
    Ticket _written = 0;
    bool _isWriting = false;
    bool _isEnding = false;
    std::thread _thread;
};

}  // namespace platform
