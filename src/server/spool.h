#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/result.h"
#include "server/protocol/messages.h"

namespace server {

/// A file of the spool, written at its end and read from anywhere. Gone once closed.
class SpooledFile {
public:
    explicit SpooledFile(int descriptor) : _descriptor(descriptor) {}
    SpooledFile(const SpooledFile&) = delete;
    SpooledFile& operator=(const SpooledFile&) = delete;
    ~SpooledFile();

    std::uint64_t size() const { return _size; }
    /// False where the disk has no room for them, and then the file holds what it held.
    bool append(std::string_view bytes);
    /// Its content whole, for the one that answers it; none on a failure.
    std::optional<std::string> readWhole() const;
    /// To be sent a piece at a time; the file is the answer's from then on.
    std::shared_ptr<const SentFile> toSent() &&;

private:
    int _descriptor;
    std::uint64_t _size = 0;
};

/// A folder of the server's own for what is too long to hold in memory: bodies as they come, and answers as they are
/// sent. Each file is made exclusively and loses its name at once, so that it is gone as soon as it is closed,
/// whatever becomes of the process; what a process killed between the two left is cleared as the folder is opened.
class Spool {
public:
    /// Makes the folder if it is missing, for this user alone. Refuses a link, anything but a folder, and a folder
    /// that another user owns or that others may write in.
    static core::Result<std::unique_ptr<Spool>> open(const std::filesystem::path& folder);
    explicit Spool(int folder) : _folder(folder) {}
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;
    ~Spool();

    /// A new empty file, or none if the folder takes no more.
    std::unique_ptr<SpooledFile> make();
    /// Bytes free on the folder's disk, for this user.
    std::uint64_t room() const;

private:
    int _folder;
    std::atomic<std::uint64_t> _made = 0;
};

}  // namespace server
