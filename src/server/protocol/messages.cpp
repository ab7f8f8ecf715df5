/*
 * Reads regular files through a descriptor that each SentFile owns and closes.
 */
#include "server/protocol/messages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

std::shared_ptr<const SentFile> SentFile::open(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before fstat can turn
    // it down.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    return std::make_shared<const SentFile>(descriptor, static_cast<std::uint64_t>(status.st_size));
}

SentFile::~SentFile() {
    if (_descriptor >= 0) close(_descriptor);
}

std::size_t SentFile::read(std::uint64_t offset, char* into, std::size_t most) const {
    std::size_t done = 0;
    while (done < most) {
        // pread leaves the descriptor's own position alone, so readers that share the file don't
        // disturb each other. It may give less than asked, hence the loop.
        const ssize_t got = pread(_descriptor, into + done, most - done, static_cast<off_t>(offset + done));
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<std::string> SentFile::readWhole() const {
    std::string content(_size, '\0');
    if (read(0, content.data(), content.size()) != content.size()) return std::nullopt;
    return content;
}

}  // namespace server
