#include "player/save/save_file.h"

#include "core/log.h"
#include "core/server_limits.h"
#include "platform/files/file_util.h"
#include "player/save/save_envelope.h"

namespace player {
namespace {

/// No game makes a profile that its cloud copy could not carry.
constexpr std::size_t kLargestText = SaveEnvelope::largestText(core::kLargestRequest);
/// Damaged saves kept beside the file. Once so many are there, the next is kept where it is.
constexpr int kMostKept = 100;

}  // namespace

SaveFile::SaveFile(platform::FileUtil& files) : _files(files), _path(files.getWritablePath() + std::string(fileName)) {}

core::Result<std::string> SaveFile::read() {
    auto text = _files.readFile(_path, kLargestText);
    if (text) return text;
    core::log("Open data file {} failed: {}", _path, text.error().message);
    if (_files.isMissing(_path)) return std::string();
    _isProtected = true;
    return text;
}

void SaveFile::moveAside() {
    const auto moved = _files.moveAside(_path, ".damaged", kMostKept);
    _isProtected = !moved;
    core::logLine(moved ? "The unreadable save is kept as " + *moved : moved.error().message);
}

bool SaveFile::isProtected() const {
    return _isProtected || _files.keepsWritableFolder();
}

core::Result<> SaveFile::write(std::string_view text) {
    if (_isProtected) return core::Error{"it could not be read at start-up, and may hold the player's progress"};
    return _files.writeFile(_path, text);
}

}  // namespace player
