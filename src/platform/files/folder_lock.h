#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/files/descriptor.h"

namespace platform {

/// Keeps a second game out of a data folder, where the two would write over each other's saves. The system drops the
/// lock with its process, so a crash leaves none behind.
class FolderLock {
public:
    static constexpr std::string_view kFileName = ".lock";

    /// Refused while another game holds the folder. Where something other than a regular file of the folder's own
    /// stands in the way, such as a folder, a link or a pipe, nothing can be locked: that is no lock at all, and then
    /// nothing in the folder may be changed.
    static core::Result<std::optional<FolderLock>> acquire(const std::string& folder);

private:
    explicit FolderLock(Descriptor file) : _file(std::move(file)) {}

    Descriptor _file;
};

}  // namespace platform
