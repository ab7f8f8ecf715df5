#include "platform/files/folder_lock.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <system_error>

#include "platform/files/path.h"

namespace platform {

core::Result<std::optional<FolderLock>> FolderLock::acquire(const std::string& folder) {
    const std::string path = asFolder(folder) + std::string(kFileName);
    // Neither a link nor a pipe may be opened: a link may lead anywhere, and a pipe might keep the game waiting.
    Descriptor file(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    using Held = std::optional<FolderLock>;
    if (!file && (errno == ELOOP || errno == EISDIR || errno == ENXIO)) return Held();
    if (file && !file.isRegularFile()) return Held();
    if (file && ::flock(file.number(), LOCK_EX | LOCK_NB) == 0) return Held(FolderLock(std::move(file)));
    if (errno == EWOULDBLOCK) {
        return core::Error{fmt::format("the game is already running on the data folder {}", folder)};
    }
    const std::string reason = std::generic_category().message(errno);
    return core::Error{fmt::format("cannot lock the data folder {}: {}", folder, reason)};
}

}  // namespace platform
