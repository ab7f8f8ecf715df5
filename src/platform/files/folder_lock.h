#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/files/descriptor.h"

namespace platform {

class FileUtil;

/// Keeps a second game out of a data folder, where the two would write over each other's saves. The system drops the
/// lock with its process, so a crash leaves none behind.
class FolderLock {
public:
    static constexpr std::string_view kFileName = ".lock";

    /// Refused while another game holds the folder. Where the lock can't be had otherwise, when something other than
    /// a regular file of the folder's own stands in the way (a folder, a link or a pipe), when the file can't be opened
    /// or made, or the folder is kept already, that is no lock at all, and then nothing in the folder may be changed.
    /// The lock's file is made through `files`, and goes again should the folder be kept later in the run.
    static core::Result<std::optional<FolderLock>> acquire(FileUtil& files);
    /// The same, through a gate of its own on `folder`.
    static core::Result<std::optional<FolderLock>> acquire(const std::string& folder);

private:
    explicit FolderLock(Descriptor file) : _file(std::move(file)) {}

    Descriptor _file;
};

}  // namespace platform
