#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files/path.h"

namespace platform {

core::Result<FolderLock> FolderLock::acquire(const std::string& folder) {
    constexpr mode_t kFileMode = 0600;
    FolderLock lock(::open((asFolder(folder) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode));
    if (lock._descriptor >= 0 && ::flock(lock._descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) {
        return core::Error{fmt::format("the game is already running on the data folder {}", folder)};
    }
    const std::string reason = std::generic_category().message(errno);
    return core::Error{fmt::format("cannot lock the data folder {}: {}", folder, reason)};
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace platform
