#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace platform {
class FileUtil;
}

namespace player {

/// The file that holds the profile. It is never written over while it may hold progress that was not read.
class SaveFile {
public:
    static constexpr std::string_view fileName = "match.data";

    explicit SaveFile(platform::FileUtil& files);

    const std::string& path() const { return _path; }
    /// Whether every write is refused for the rest of the run, to keep a file that could not be read or moved aside,
    /// or a data folder that the game keeps as it found it.
    bool isProtected() const;

    /// Empty when there is no file. After any other failure every write is refused, for the rest of the run: so it is
    /// when something other than a regular file stands there, a link among others.
    core::Result<std::string> read();
    /// Keeps a file that makes no sense under another name, beside any kept before. If that fails, so do the writes.
    void moveAside();
    /// Replaces the file all at once, or not at all.
    core::Result<> write(std::string_view text);

private:
    platform::FileUtil& _files;
    std::string _path;
    bool _isProtected = false;
};

}  // namespace player
