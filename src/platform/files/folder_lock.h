#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/result.h"

namespace platform {

/// Keeps a second game out of a data folder, where the two would write over each other's saves. The system drops the
/// lock with its process, so a crash leaves none behind.
class FolderLock {
public:
    static constexpr std::string_view kFileName = ".lock";

    /// Refused while another game holds the folder. Where something other than a regular file stands in the way, such
    /// as a folder, a link or a pipe, nothing can be locked: the lock is then not held, and nothing in the folder may
    /// be changed.
    static core::Result<FolderLock> acquire(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    bool isHeld() const { return _descriptor >= 0; }

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

}  // namespace platform
