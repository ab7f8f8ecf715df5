/*
 * Keeps long content in files without a name, reached by descriptor alone. Spool::open refuses a
 * folder that is not this user's alone and clears old names from it; make then creates files
 * through the folder's descriptor. A SpooledFile grows by append, and toSent passes its descriptor
 * and size on to a SentFile.
 */
#include "server/spool.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace server {
namespace {

/// What every file of the spool is named, while it has a name.
constexpr std::string_view kPrefix = "spooled-";
/// Of names taken by files that were not cleared, as another server on the same folder leaves them.
constexpr int kAttempts = 16;

/// Removes what a process that was killed between making a file and taking its name left.
void clear(int folder) {
    // closedir closes the descriptor it reads from, so it gets a duplicate and the caller's stays
    // open.
    const int listed = dup(folder);
    if (listed < 0) return;
    DIR* entries = fdopendir(listed);
    if (!entries) {
        close(listed);
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        if (std::string_view(entry->d_name).starts_with(kPrefix)) unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
}

}  // namespace

SpooledFile::~SpooledFile() {
    if (_descriptor >= 0) close(_descriptor);
}

// pwrite may take only a part, so the loop goes on from `done`. _size moves once all is written:
// at size 100, if 30 of 50 bytes go in and the next write fails, it stays 100, and the next append
// writes over those 30.
bool SpooledFile::append(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            pwrite(_descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(_size + done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    _size += done;
    return true;
}

std::optional<std::string> SpooledFile::readWhole() const {
    return SentFile(dup(_descriptor), _size).readWhole();
}

std::shared_ptr<const SentFile> SpooledFile::toSent() && {
    // The -1 left behind keeps the destructor from closing what was handed over.
    return std::make_shared<const SentFile>(std::exchange(_descriptor, -1), _size);
}

core::Result<std::unique_ptr<Spool>> Spool::open(const std::filesystem::path& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return core::Error{fmt::format("cannot make the folder {}: {}", folder.string(), std::strerror(errno))};
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return core::Error{fmt::format("cannot use the folder {}: {}", folder.string(), std::strerror(errno))};
    // Owns the descriptor from here, so that a refusal below closes it.
    auto spool = std::make_unique<Spool>(descriptor);
    struct stat status {};
    // Asks the open descriptor, not the path, so that the folder checked is the one used. Clearing
    // comes after, and deletes nothing in a refused folder.
    if (fstat(descriptor, &status) != 0 || status.st_uid != geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return core::Error{fmt::format("cannot use the folder {}: it is not this user's alone", folder.string())};
    clear(descriptor);
    return spool;
}

Spool::~Spool() {
    close(_folder);
}

std::unique_ptr<SpooledFile> Spool::make() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string name = fmt::format("{}{}-{}", kPrefix, getpid(), _made++);
        const int descriptor =
            openat(_folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // _made has moved on, so the next attempt tries another name.
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) return nullptr;
        unlinkat(_folder, name.c_str(), 0);
        return std::make_unique<SpooledFile>(descriptor);
    }
    return nullptr;
}

std::uint64_t Spool::room() const {
    struct statvfs disk {};
    if (fstatvfs(_folder, &disk) != 0) return 0;
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

}  // namespace server
