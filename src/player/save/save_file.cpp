#include "player/save/save_file.h"

#include "core/log.h"
#include "platform/files/file_util.h"

namespace player {

SaveFile::SaveFile(platform::FileUtil& files) : _files(files), _path(files.getWritablePath() + std::string(fileName)) {}

core::Result<std::string> SaveFile::read() {
    auto text = _files.readFile(_path);
    if (text) return text;
    core::log("Open data file {} failed: {}", _path, text.error().message);
    if (_files.isMissing(_path)) return std::string();
    _isProtected = true;
    return text;
}

void SaveFile::moveAside() {
    std::string target = _path + ".damaged";
    for (int number = 2; !_files.isMissing(target); ++number) target = fmt::format("{}.damaged{}", _path, number);
    const auto moved = _files.renameFile(_path, target);
    _isProtected = !moved;
    core::logLine(moved ? "The unreadable save is kept as " + target : moved.error().message);
}

bool SaveFile::isProtected() const {
    return _isProtected || _files.keepsWritableFolder();
}

core::Result<> SaveFile::write(std::string_view text) {
    if (_isProtected) return core::Error{"it could not be read at start-up, and may hold the player's progress"};
    return _files.writeFile(_path, text);
}

}  // namespace player
