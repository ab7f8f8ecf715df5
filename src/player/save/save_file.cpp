#include "player/save/save_file.h"

#include <fmt/core.h>

#include "core/json.h"
#include "core/log.h"
#include "core/server_limits.h"
#include "platform/files/file_util.h"
#include "platform/files/write_queue.h"
#include "player/save/save_envelope.h"

namespace player {
namespace {

/// No game makes a profile that its cloud copy could not carry.
constexpr std::size_t kLargestText = SaveEnvelope::largestText(core::kLargestRequest);
/// Damaged saves kept beside the file. Once so many are there, the next is kept where it is.
constexpr int kMostKept = 100;
constexpr std::string_view kKeptSuffix = ".damaged";

std::string keptName(const std::string& path, int number) {
    return number == 1 ? path + std::string(kKeptSuffix) : fmt::format("{}{}{}", path, kKeptSuffix, number);
}

}  // namespace

SaveFile::SaveFile(platform::FileUtil& files) : _files(files), _path(files.getWritablePath() + std::string(fileName)) {
    // Its next copy comes first on the disk.
    _files.keepRoomFor(_path);
}

core::Result<std::string> SaveFile::read() {
    auto text = _files.readFile(_path, kLargestText);
    if (text) return text;
    core::log("Open data file {} failed: {}", _path, text.error().message);
    if (_files.isMissing(_path)) return std::string();
    protect(text.error().message);
    return text;
}

void SaveFile::inspect(const SaveEnvelope& envelope) {
    const auto text = _files.readFile(_path, kLargestText);
    if (!text) {
        if (!_files.isMissing(_path)) _files.keepWritableFolder(text.error().message);
        return;
    }
    if (text->empty() || core::JsonReader::parse(envelope.decrypt(*text).value_or("")).exists()) return;
    for (int number = 1; number <= kMostKept; ++number) {
        if (_files.isMissing(keptName(_path, number))) return;
    }
    _files.keepWritableFolder(fmt::format("the save makes no sense, and the {} names beside it are taken", kMostKept));
}

void SaveFile::moveAside() {
    const auto moved = _files.moveAside(_path, kKeptSuffix, kMostKept);
    if (moved) return core::logLine("The unreadable save is kept as " + *moved);
    core::logLine(moved.error().message);
    protect(moved.error().message);
}

void SaveFile::protect(std::string_view reason) {
    _isProtected = true;
    // What else the game writes, such as its preferences, goes with the progress that it could not read.
    _files.keepWritableFolder(reason);
}

bool SaveFile::isProtected() const {
    return _isProtected || _files.keepsWritableFolder();
}

core::Result<> SaveFile::write(platform::WriteQueue& writes, std::function<std::string()> make, OnWritten onWritten) {
    if (_isProtected) return core::Error{"it could not be read at start-up, and may hold the player's progress"};
    // The writer's thread keeps the failure for the frame that hears of it.
    auto failure = std::make_shared<core::Error>();
    writes.post(
        _files, _path,
        [path = _path, make = std::move(make), failure](platform::FileUtil& files) {
            const auto written = files.writeFile(path, make());
            if (!written) *failure = written.error();
            return static_cast<bool>(written);
        },
        [failure, onWritten = std::move(onWritten)](bool written) {
            onWritten(written ? core::Result<>() : core::Result<>(*failure));
        });
    return {};
}

}  // namespace player
