#include "platform/files/file_util.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "core/log.h"
#include "platform/files/descriptor.h"
#include "platform/files/path.h"
#include "platform/files/zip.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kBehindLink = "it lies behind a link";
constexpr std::string_view kNotAFile = "it is not a regular file";
constexpr std::string_view kKept = "the data folder is kept as it was found";
constexpr std::string_view kTooLarge = "it is larger than the game ever makes it";
constexpr std::string_view kSharedName = "it has a name outside the data folder too";
static_assert(FileUtil::kLargestResource == ZipLimits{}.maxUnpackedBytes);

core::Error failure(std::string_view verb, std::string_view path, std::string_view reason) {
    return {fmt::format("cannot {} {}: {}", verb, path, reason)};
}

core::Error failure(std::string_view verb, std::string_view path,
                    std::error_code reason = {errno, std::generic_category()}) {
    return failure(verb, path, reason.message());
}

/// Sets errno to EEXIST where something stands at `to`.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Where the file system can't rename so, a second name is made, which is as exclusive, and the first removed.
    if (errno != EINVAL || ::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

/// With a "/" at its end, a link would be taken for the folder that it points to.
std::string entryName(std::string_view path) {
    return std::string(path.substr(0, path.find_last_not_of('/') + 1));
}

}  // namespace

FileUtil::FileUtil(std::string_view writableFolder) : _writablePath(asFolder(fs::absolute(writableFolder).string())) {}

core::Result<> FileUtil::prepareWritableFolder() {
    const std::string probe = _writablePath + ".probe";
    auto written = createDirectory(_writablePath);
    if (written) written = writeAndSync(probe, "");
    if (!written) {
        return core::Error{
            fmt::format("the data folder {} is not writable ({})", _writablePath, written.error().message)};
    }
    return removeFile(probe);
}

void FileUtil::setSearchPaths(const std::vector<std::string>& folders) {
    _searchPaths.clear();
    for (const std::string& folder : folders) _searchPaths.push_back(asFolder(folder));
}

std::optional<std::string> FileUtil::fullPathForFilename(std::string_view name) const {
    if (name.starts_with('/')) return isFileExist(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;
    for (const std::string& folder : _searchPaths) {
        if (std::string path = folder + std::string(name); isFileExist(path)) return path;
    }
    return std::nullopt;
}

core::Result<std::string> FileUtil::readResource(std::string_view name) const {
    const auto path = fullPathForFilename(name);
    if (!path) return core::Error{fmt::format("cannot find {}", name)};
    return readFile(*path, kLargestResource);
}

bool FileUtil::isFileExist(const std::string& path) const {
    return typeOf(path) == fs::file_type::regular;
}

bool FileUtil::isDirectoryExist(const std::string& path) const {
    return typeOf(path) == fs::file_type::directory;
}

bool FileUtil::isMissing(const std::string& path) const {
    std::error_code ignored;
    return fs::symlink_status(entryName(path), ignored).type() == fs::file_type::not_found;
}

core::Result<std::string> FileUtil::readFile(const std::string& path, std::size_t most) const {
    if (liesBehindLink(path)) return failure("read", path, kBehindLink);
    // A pipe would keep the game waiting for a writer, and a device for ever.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | (isInWritableFolder(path) ? O_NOFOLLOW : 0));
    if (!file) return failure("read", path);
    if (!file.isRegularFile()) return failure("read", path, kNotAFile);
    // Told before anything is held in memory: a file can be far larger than the memory, with no room on the disk.
    if (static_cast<std::uintmax_t>(file.size()) > most) return failure("read", path, kTooLarge);
    std::string content;
    if (_faults.strikes(FileOperation::read, path)) return failure("read", path);
    if (!file.readAll(content, most)) return errno == EFBIG ? failure("read", path, kTooLarge) : failure("read", path);
    return content;
}

std::string FileUtil::getTextFileContent(const std::string& path) const {
    auto content = readFile(path, kLargestResource);
    return content ? std::move(*content) : std::string();
}

core::Result<> FileUtil::writeFile(const std::string& path, std::string_view content) {
    if (auto allowed = mayChange("write", path); !allowed) return allowed;
    const std::string folder(folderOf(path));
    if (auto made = createDirectory(folder); !made) return made;

    const std::string temporary = path + std::string(kTemporarySuffix);
    auto replaced = writeAndSync(temporary, content);
    if (replaced) replaced = renameFile(temporary, path);
    if (replaced) return syncFolder(folder);
    std::ignore = removeFile(temporary);
    return replaced;
}

core::Result<> FileUtil::writeAndSync(const std::string& path, std::string_view content) {
    // The name is the game's own, so whatever stands there is a leftover, or was put there to catch the content: a
    // link or a second name of a file elsewhere. It goes, as what it is, and the file is made afresh.
    if (auto cleared = removeDirectory(path); !cleared) return cleared;
    if (_faults.strikes(FileOperation::create, path)) return failure("create", path);
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
    if (!file) return failure("create", path);
    if (_faults.strikes(FileOperation::write, path) || !file.writeAll(content)) return failure("write", path);
    if (_faults.strikes(FileOperation::sync, path) || !file.sync()) return failure("sync", path);
    if (_faults.strikes(FileOperation::close, path) || !file.close()) return failure("close", path);
    return {};
}

core::Result<> FileUtil::syncFolder(const std::string& folder) {
    const Descriptor handle(folder, O_RDONLY | O_DIRECTORY);
    if (!handle || _faults.strikes(FileOperation::sync, folder) || !handle.sync()) return failure("sync", folder);
    return {};
}

core::Result<> FileUtil::copyFile(const std::string& from, const std::string& to) {
    const auto content = readFile(from, kLargestResource);
    return content ? writeFile(to, *content) : content.error();
}

core::Result<> FileUtil::renameFile(const std::string& from, const std::string& to) {
    for (const std::string* path : {&from, &to}) {
        if (auto allowed = mayChange("replace", *path); !allowed) return allowed;
    }
    if (_faults.strikes(FileOperation::rename, to) || std::rename(from.c_str(), to.c_str()) != 0) {
        return failure("replace", to);
    }
    return {};
}

core::Result<std::string> FileUtil::moveAside(const std::string& path, std::string_view suffix, int most) {
    for (int number = 1; number <= most; ++number) {
        const std::string target =
            number == 1 ? path + std::string(suffix) : fmt::format("{}{}{}", path, suffix, number);
        for (const std::string* name : {&path, &target}) {
            if (auto allowed = mayChange("move", *name); !allowed) return allowed.error();
        }
        if (_faults.strikes(FileOperation::rename, target)) return failure("move", path);
        // Never over what stands there, whatever a look at the name found a moment before.
        if (renameWithoutReplacing(path, target)) return target;
        if (errno != EEXIST) return failure("move", path);
    }
    return failure("move", path, fmt::format("{} names beside it are taken", most));
}

core::Result<> FileUtil::mayOpenInPlace(const std::string& path) const {
    if (auto allowed = mayChange("open", path); !allowed) return allowed;
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0) return errno == ENOENT ? core::Result<>() : failure("open", path);
    if (!S_ISREG(facts.st_mode)) return failure("open", path, kNotAFile);
    if (facts.st_nlink != 1) return failure("open", path, kSharedName);
    return {};
}

core::Result<> FileUtil::removeFile(const std::string& path) {
    // Nothing lies behind a link for the game, so nothing there is the game's to remove.
    if (liesBehindLink(path) || isMissing(path)) return {};
    if (auto allowed = refuseWhileKept("remove", path); !allowed) return allowed;
    if (_faults.strikes(FileOperation::remove, path)) return failure("remove", path);
    if (std::remove(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) return failure("remove", path);
    return {};
}

core::Result<> FileUtil::createDirectory(const std::string& path) {
    if (isDirectoryExist(path)) return {};
    if (auto allowed = mayChange("create", path); !allowed) return allowed;
    // Such as a link, which the folder would be made behind.
    if (!isMissing(path)) return failure("create", path, std::make_error_code(std::errc::file_exists));
    if (_faults.strikes(FileOperation::makeFolder, path)) return failure("create", path);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return failure("create", path, error);
    return {};
}

core::Result<> FileUtil::copyDirectory(const std::string& from, const std::string& to) {
    const auto entries = list(from);
    if (!entries) return entries.error();
    if (auto made = createDirectory(to); !made) return made;
    for (const Entry& entry : *entries) {
        const std::string source = asFolder(from) + entry.name;
        const std::string target = asFolder(to) + entry.name;
        if (auto copied = entry.isFolder ? copyDirectory(source, target) : copyFile(source, target); !copied) {
            return copied;
        }
    }
    return {};
}

core::Result<> FileUtil::removeDirectory(const std::string& path) {
    const std::string name = entryName(path);
    if (liesBehindLink(name)) return {};
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(name, ignored);
    if (status.type() == fs::file_type::not_found) return {};
    if (auto allowed = refuseWhileKept("remove", name); !allowed) return allowed;
    if (fs::is_directory(status)) {
        const auto entries = list(name);
        if (!entries) return entries.error();
        for (const Entry& entry : *entries) {
            if (auto removed = removeDirectory(asFolder(name) + entry.name); !removed) return removed;
        }
    }
    return removeFile(name);
}

core::Result<std::vector<std::string>> FileUtil::listDirectory(const std::string& folder) const {
    const auto entries = list(folder);
    if (!entries) return entries.error();
    std::vector<std::string> names;
    for (const Entry& entry : *entries) names.push_back(entry.name);
    return names;
}

core::Result<std::vector<FileUtil::Entry>> FileUtil::list(const std::string& folder) const {
    if (_faults.strikes(FileOperation::list, folder)) return failure("list", folder);
    // A link in the writable folder is never walked, whatever it leads to.
    if (isInWritableFolder(folder) && !isMissing(folder) && !isDirectoryExist(folder)) {
        return failure("list", folder, std::make_error_code(std::errc::not_a_directory));
    }
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        std::error_code ignored;
        entries.push_back({item->path().filename().string(), fs::is_directory(item->symlink_status(ignored))});
    }
    if (error) return failure("list", folder, error);
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

void FileUtil::keepWritableFolder(std::string_view reason) {
    if (!_isKept) core::log("{}: nothing in the data folder {} is changed in this run", reason, _writablePath);
    _isKept = true;
}

bool FileUtil::isInWritableFolder(std::string_view path) const {
    // The folder itself is the player's choice, and may well be a link.
    return path.size() > _writablePath.size() && path.starts_with(_writablePath);
}

bool FileUtil::liesBehindLink(std::string_view path) const {
    if (!isInWritableFolder(path)) return false;
    const std::string name = entryName(path);
    for (std::size_t slash = name.find('/', _writablePath.size()); slash != name.npos;
         slash = name.find('/', slash + 1)) {
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(name.substr(0, slash), ignored))) return true;
    }
    return false;
}

fs::file_type FileUtil::typeOf(const std::string& path) const {
    std::error_code ignored;
    if (!isInWritableFolder(path)) return fs::status(path, ignored).type();
    if (liesBehindLink(path)) return fs::file_type::not_found;
    return fs::symlink_status(entryName(path), ignored).type();
}

core::Result<> FileUtil::refuseWhileKept(std::string_view verb, const std::string& path) const {
    if (_isKept && isInWritableFolder(path)) return failure(verb, path, kKept);
    return {};
}

core::Result<> FileUtil::mayChange(std::string_view verb, const std::string& path) const {
    if (auto allowed = refuseWhileKept(verb, path); !allowed) return allowed;
    if (liesBehindLink(path)) return failure(verb, path, kBehindLink);
    return {};
}

}  // namespace platform
