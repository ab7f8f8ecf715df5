#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/files/descriptor.h"

namespace platform {

/// A file's content as the system maps it, read only: it is read from the disk as it is looked at, and what was looked
/// at can be given back at any time, so that a long file takes no room of the game's own.
class MappedFile {
public:
    /// The whole of `file`, or none when it can't be mapped.
    static std::optional<MappedFile> of(const Descriptor& file) {
        const off_t size = file.size();
        if (size < 0) return std::nullopt;
        if (size == 0) return MappedFile(nullptr, 0);
        void* start = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, file.number(), 0);
        if (start == MAP_FAILED) return std::nullopt;
        ::madvise(start, static_cast<std::size_t>(size), MADV_SEQUENTIAL);
        return MappedFile(start, static_cast<std::size_t>(size));
    }
    ~MappedFile() {
        if (_start) ::munmap(_start, _size);
    }
    MappedFile(MappedFile&& other) noexcept
        : _start(std::exchange(other._start, nullptr)), _size(std::exchange(other._size, 0)) {}
    MappedFile& operator=(MappedFile&&) = delete;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view view() const { return {static_cast<const char*>(_start), _size}; }

private:
    MappedFile(void* start, std::size_t size) : _start(start), _size(size) {}

    void* _start = nullptr;
    std::size_t _size = 0;
};

}  // namespace platform
