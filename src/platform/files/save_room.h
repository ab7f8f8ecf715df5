#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace platform {

/// The room on the data folder's disk that the game's own files need for their next copies. The save and the
/// preferences are each replaced by a whole new copy, made beside the old one, one after the other; so the room for
/// the larger of them, and for what it may grow by, is kept free. Whatever else is written on that disk leaves it:
/// downloads through the gate, and the embedded server's database through what the gate tells it. Shared by the
/// gate's copies, on any thread.
class SaveRoom {
public:
    /// More than the save of a new profile takes, and than a run adds to a save.
    static constexpr std::uint64_t kRoomToGrow = 64 << 10;

    /// Counts the file among those that the room is kept for, at `bytes` or at the most that it has been written with.
    void keepFor(const std::string& path, std::uint64_t bytes);
    bool isKeptFor(const std::string& path) const;
    /// Raises a kept file's count, when it has been written with more.
    void noteWritten(const std::string& path, std::uint64_t bytes);
    /// The bytes that must stay free on the disk.
    std::uint64_t bytes() const;

    /// Called when a kept file finds no room, on the thread that writes it, so that what holds room beside it gives
    /// some back before the write is tried again; it tells whether it gave any, and is called again while it does.
    void setGiver(std::function<bool()> giveBack);
    bool giveBack() const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::uint64_t, std::less<>> _files;
    std::function<bool()> _giveBack;
};

}  // namespace platform
