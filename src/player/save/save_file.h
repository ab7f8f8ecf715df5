#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace platform {
class FileUtil;
class WriteQueue;
}  // namespace platform

namespace player {

class SaveEnvelope;

/// The file that holds the profile. It is never written over while it may hold progress that was not read.
class SaveFile {
public:
    static constexpr std::string_view fileName = "match.data";

    explicit SaveFile(platform::FileUtil& files);

    const std::string& path() const { return _path; }
    /// Whether every write is refused for the rest of the run, to keep a file that could not be read or moved aside,
    /// or a data folder that the game keeps as it found it.
    bool isProtected() const;

    /// Empty when there is no file. After any other failure every write is refused, and nothing in the data folder is
    /// changed, for the rest of the run: so it is when something other than a regular file stands there, a link among
    /// others.
    core::Result<std::string> read();
    /// Looks at the file at the start, before anything is made in the data folder, and keeps the folder for the run
    /// where reading it would: when it can't be read, or makes no sense and no name beside it is free.
    void inspect(const SaveEnvelope& envelope);
    /// Keeps a file that makes no sense under another name, beside any kept before. If that fails, the data folder is
    /// kept as it stands for the rest of the run.
    void moveAside();
    /// Told, between frames, whether the file was written.
    using OnWritten = std::function<void(const core::Result<>& written)>;

    /// Replaces the file all at once, or not at all, with what `make` gives, which runs where the write does. Refused
    /// at once while the file is protected; otherwise `onWritten` hears how it went.
    core::Result<> write(platform::WriteQueue& writes, std::function<std::string()> make, OnWritten onWritten);

private:
    void protect(std::string_view reason);

    platform::FileUtil& _files;
    std::string _path;
    bool _isProtected = false;
};

}  // namespace player
