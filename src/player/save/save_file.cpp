#include "player/save/save_file.h"

#include <filesystem>

#include "core/log.h"
#include "platform/files/file_util.h"

namespace player {

namespace {

/// Unlike a failed test for existence, this is never true of a file that merely can't be reached just now.
bool isSurelyMissing(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

}  // namespace

SaveFile::SaveFile(platform::FileUtil& files) : _files(files), _path(files.getWritablePath() + std::string(fileName)) {}

core::Result<std::string> SaveFile::read() {
    auto text = _files.readFile(_path);
    if (text) return text;
    core::log("Open data file {} failed: {}", _path, text.error().message);
    if (isSurelyMissing(_path)) return std::string();
    _isProtected = true;
    return text;
}

void SaveFile::moveAside() {
    std::string target = _path + ".damaged";
    for (int number = 2; _files.isFileExist(target); ++number) target = fmt::format("{}.damaged{}", _path, number);
    const auto moved = _files.renameFile(_path, target);
    _isProtected = !moved;
    core::logLine(moved ? "The unreadable save is kept as " + target : moved.error().message);
}

core::Result<> SaveFile::write(std::string_view text) {
    if (_isProtected) return core::Error{"it could not be read at start-up, and may hold the player's progress"};
    return _files.writeFile(_path, text);
}

}  // namespace player
