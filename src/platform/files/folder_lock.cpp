#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files/path.h"

namespace platform {
namespace {

bool isRegularFile(int descriptor) {
    struct stat facts {};
    return ::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
}

}  // namespace

core::Result<FolderLock> FolderLock::acquire(const std::string& folder) {
    constexpr mode_t kFileMode = 0600;
    const std::string path = asFolder(folder) + std::string(kFileName);
    // Neither a link nor a pipe may be opened: a link may lead anywhere, and a pipe might keep the game waiting.
    FolderLock lock(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kFileMode));
    const bool isNoFile =
        lock._descriptor < 0 ? errno == ELOOP || errno == EISDIR || errno == ENXIO : !isRegularFile(lock._descriptor);
    if (isNoFile) return FolderLock(-1);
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
