/*
 * Keeps the largest size noted for each kept file, under one mutex, and works out from these how
 * much of the disk must stay free.
 */
#include "platform/files/save_room.h"

#include <algorithm>

namespace platform {

void SaveRoom::keepFor(const std::string& path, std::uint64_t bytes) {
    const std::scoped_lock lock(_mutex);
    auto& kept = _files[path];
    kept = std::max(kept, bytes);
}

bool SaveRoom::isKeptFor(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    return _files.contains(path);
}

void SaveRoom::noteWritten(const std::string& path, std::uint64_t bytes) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _files.find(path); found != _files.end()) found->second = std::max(found->second, bytes);
}

std::uint64_t SaveRoom::bytes() const {
    const std::scoped_lock lock(_mutex);
    std::uint64_t largest = 0;
    for (const auto& [path, bytes] : _files) largest = std::max(largest, bytes);
    // Files counted at 100 and 300 bytes give 300 + 65536 = 65836; with none kept, kRoomToGrow
    // still stays.
    return largest + kRoomToGrow;
}

void SaveRoom::setGiver(std::function<bool()> giveBack) {
    const std::scoped_lock lock(_mutex);
    _giveBack = std::move(giveBack);
}

bool SaveRoom::giveBack() const {
    std::function<bool()> giveBack;
    {
        const std::scoped_lock lock(_mutex);
        giveBack = _giveBack;
    }
    // Called on a copy with the mutex released, so that the giver may call back into this object
    // without a deadlock.
    return giveBack && giveBack();
}

}  // namespace platform
