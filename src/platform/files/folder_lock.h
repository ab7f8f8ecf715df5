#pragma once

#include <string>
#include <utility>

#include "core/result.h"

namespace platform {

/// Keeps a second game out of a data folder, where the two would write over each other's saves. The system drops the
/// lock with its process, so a crash leaves none behind.
class FolderLock {
public:
    static core::Result<FolderLock> acquire(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

}  // namespace platform
