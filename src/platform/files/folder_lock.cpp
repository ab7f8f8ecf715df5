/*
 * Takes an exclusive lock on a file in the writable folder without waiting, and tells apart a lock
 * held, no lock to be had, and a refusal because another holder has it.
 */
#include "platform/files/folder_lock.h"

#include <fmt/core.h>
#include <sys/file.h>

#include "core/log.h"
#include "platform/files/file_util.h"

namespace platform {

core::Result<std::optional<FolderLock>> FolderLock::acquire(FileUtil& files) {
    using Held = std::optional<FolderLock>;
    // Nothing is changed there in this run, so nothing needs to be kept out.
    if (files.keepsWritableFolder()) return Held();
    auto file = files.openForRun(files.getWritablePath() + std::string(kFileName));
    if (!file) {
        core::logLine(file.error().message);
        return Held();
    }
    // The lock lives with the open descriptor, so the FolderLock must take it over; closing it
    // here would let the lock go.
    if (::flock(file->number(), LOCK_EX | LOCK_NB) == 0) return Held(FolderLock(std::move(*file)));
    if (errno == EWOULDBLOCK) {
        return core::Error{fmt::format("the game is already running on the data folder {}", files.getWritablePath())};
    }
    core::log("cannot lock the data folder {}: {}", files.getWritablePath(), std::generic_category().message(errno));
    return Held();
}

core::Result<std::optional<FolderLock>> FolderLock::acquire(const std::string& folder) {
    // This gate ends with the call, while the result keeps the descriptor.
    FileUtil files(folder);
    return acquire(files);
}

}  // namespace platform
