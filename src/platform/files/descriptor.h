#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// An open file descriptor, closed with this object.
class Descriptor {
public:
    static constexpr mode_t kFileMode = 0600;

    Descriptor() = default;
    Descriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    /// Takes over a descriptor that is already open, or -1.
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() { close(); }
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            _number = std::exchange(other._number, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return _number >= 0; }
    int number() const { return _number; }
    /// Hands the descriptor over to whatever closes it next.
    [[nodiscard]] int release() { return std::exchange(_number, -1); }

    bool isRegularFile() const {
        struct stat facts {};
        return ::fstat(_number, &facts) == 0 && S_ISREG(facts.st_mode);
    }
    bool isFolder() const {
        struct stat facts {};
        return ::fstat(_number, &facts) == 0 && S_ISDIR(facts.st_mode);
    }
    /// The size of the file; -1 when it can't be told.
    off_t size() const {
        struct stat facts {};
        return ::fstat(_number, &facts) == 0 ? facts.st_size : -1;
    }
    bool sync() const { return ::fsync(_number) == 0; }
    /// Some file systems report a failed write only here.
    bool close() { return _number < 0 || ::close(std::exchange(_number, -1)) == 0; }

    /// Reads to the end of the file, but never more than `most` bytes: false, with `content` cut short, when the file
    /// holds more. It reads straight into `content`, with room for what the file says it holds and a byte more, so that
    /// a long file is neither copied in pieces nor moved as the text grows; one that grows meanwhile is read on.
    bool readAll(std::string& content, std::size_t most) const {
        constexpr std::size_t kLeastRoom = 1 << 16;
        std::size_t filled = content.size();
        const off_t told = size();
        const std::size_t expected = told > 0 ? static_cast<std::size_t>(told) : 0;
        content.resize(filled + std::min(most - std::min(most, filled), std::max(expected, kLeastRoom)) + 1);
        for (;;) {
            if (filled == content.size()) content.resize(std::min(filled + std::max(filled, kLeastRoom), most + 1));
            const ssize_t count = ::read(_number, content.data() + filled, content.size() - filled);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                content.resize(filled);
                return count == 0;
            }
            if (static_cast<std::size_t>(count) > most - filled) {
                content.resize(filled);
                errno = EFBIG;
                return false;
            }
            filled += static_cast<std::size_t>(count);
        }
    }

    bool writeAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = ::write(_number, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.remove_prefix(count);
        }
        return true;
    }

private:
    int _number = -1;
};

}  // namespace platform
