#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// Where a database's files live beside others that come first on the same disk, such as the save of a game that
/// embeds the server: a file system for SQLite that passes everything to the system's own, but fails a write that
/// would make a file longer and leave less than `roomToLeave` free on the disk, as a full disk fails it. Registered
/// under a name of its own while it lives; it must outlive the connections that use it.
class DiskShare {
public:
    /// `roomToLeave` is asked, on the database's thread, before each write that makes a file longer. `folder` is where
    /// the files are.
    DiskShare(std::string folder, std::function<std::uint64_t()> roomToLeave);
    ~DiskShare();
    DiskShare(const DiskShare&) = delete;
    DiskShare& operator=(const DiskShare&) = delete;

    /// The name to open a database with.
    const char* name() const { return _name.c_str(); }

    /// While it lives, the files may grow into the room to leave, if the disk has room for all `bytes` that they will
    /// take: for a checkpoint, which then gives back more of the disk than it took. A checkpoint that would stop half
    /// way for want of room is held to the room to leave, as everything else is.
    class Lift {
    public:
        Lift(DiskShare& share, std::uint64_t bytes) : _share(share) { _share._isLifted = _share.hasFree(bytes); }
        ~Lift() { _share._isLifted = false; }
        Lift(const Lift&) = delete;
        Lift& operator=(const Lift&) = delete;

    private:
        DiskShare& _share;
    };

    /// Whether a file may grow by `bytes`.
    bool allowsGrowth(std::int64_t bytes) const;
    /// Whether the disk has `bytes` free, whatever the room to leave.
    bool hasFree(std::uint64_t bytes) const;

    /// What SQLite is given: the share's file system, and the system's own that it passes everything to.
    struct System;

private:
    const std::string _folder;
    const std::function<std::uint64_t()> _roomToLeave;
    const std::string _name;
    std::atomic<bool> _isLifted = false;
    std::unique_ptr<System> _system;
};

}  // namespace server
