/*
 * Runs posted file writes one at a time, oldest first. post() fills _waiting, writeNext() takes
 * jobs from its front and leaves outcomes in _ended, and pump() hands those to their callbacks on
 * its caller's thread. _mutex guards this state, and is released while a write or a callback runs.
 * In aside mode one thread does the writing, and _changed wakes both it and whoever waits for it;
 * otherwise the calling thread writes.
 */
#include "platform/files/write_queue.h"

#include <utility>

namespace platform {
namespace {

/// A disk that falls this far behind holds up the frame that posts more, rather than the game holding every version.
constexpr std::size_t kMostWaiting = 8;

}  // namespace

WriteQueue::WriteQueue(Mode mode) : _mode(mode) {
    if (isAside()) _thread = std::thread([this] { run(); });
}

WriteQueue::~WriteQueue() {
    std::unique_lock lock(_mutex);
    if (!isAside()) {
        while (!_waiting.empty()) writeNext(lock);
        return;
    }
    _isEnding = true;
    lock.unlock();
    _changed.notify_all();
    _thread.join();
}

void WriteQueue::post(FileUtil& files, const std::string& path, Write write, OnWritten onWritten) {
    std::unique_lock lock(_mutex);
    ++_posted;
    // Only the last job waiting may be replaced, or the order of writes would change. With a and b
    // waiting, a new b takes over the old one's place, and the old callback is never told; a new a
    // queues behind b.
    if (!_waiting.empty() && _waiting.back().path == path) {
        Job& last = _waiting.back();
        last.write = std::move(write);
        last.onWritten = std::move(onWritten);
        last.ticket = _posted;
        if (last.copy) last.copy = files;
        return;
    }
    if (isAside()) {
        _changed.wait(lock, [this] { return _waiting.size() < kMostWaiting; });
    } else if (_waiting.size() >= kMostWaiting) {
        writeNext(lock);
    }
    Job job{.path = path, .write = std::move(write), .onWritten = std::move(onWritten), .ticket = _posted};
    if (isAside()) {
        job.copy = files;
    } else {
        job.files = &files;
    }
    _waiting.push_back(std::move(job));
    lock.unlock();
    _changed.notify_all();
}

WriteQueue::Ticket WriteQueue::posted() const {
    const std::scoped_lock lock(_mutex);
    return _posted;
}

WriteQueue::Ticket WriteQueue::written() const {
    const std::scoped_lock lock(_mutex);
    return _written;
}

void WriteQueue::pump() {
    std::unique_lock lock(_mutex);
    if (_mode == Mode::byHand) {
        while (!_waiting.empty()) writeNext(lock);
    }
    // Taken out whole before the lock is released, so that a callback may post again; what ends
    // meanwhile is told at the next pump().
    std::vector<Outcome> ended = std::exchange(_ended, {});
    lock.unlock();
    for (const Outcome& outcome : ended) {
        if (outcome.onWritten) outcome.onWritten(outcome.written);
    }
}

void WriteQueue::writeUpTo(Ticket ticket) {
    std::unique_lock lock(_mutex);
    while (_mode == Mode::late && !_waiting.empty() && _waiting.front().ticket <= ticket) writeNext(lock);
}

void WriteQueue::finish() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, since a job leaves _waiting before it is written.
    if (isAside()) _changed.wait(lock, [this] { return _waiting.empty() && !_isWriting; });
    while (!_waiting.empty()) writeNext(lock);
    lock.unlock();
    pump();
}

void WriteQueue::run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _isEnding; });
        // Reached only when ending, once the jobs left have been written.
        if (_waiting.empty()) return;
        writeNext(lock);
        _changed.notify_all();
    }
}

void WriteQueue::writeNext(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(_waiting.front());
    _waiting.pop_front();
    _isWriting = true;
    lock.unlock();
    const bool written = job.write(job.copy ? *job.copy : *job.files);
    lock.lock();
    _isWriting = false;
    _written = job.ticket;
    if (job.onWritten) _ended.push_back({std::move(job.onWritten), written});
}

}  // namespace platform
