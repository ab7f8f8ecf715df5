/*
 * Reads, writes, lists, moves and removes files, and is stricter inside the writable folder than
 * elsewhere: there a path is resolved from a held descriptor of that folder, and links are
 * refused. Methods that change a file mostly go through placeOf, which opens the parent folder,
 * and then act on the last name in it, so that a folder swapped meanwhile doesn't redirect them.
 * Whole writes go to a temporary name and are renamed over the target. After keepWritableFolder,
 * refuseWhileKept turns changes inside the folder down. Errors are built from errno right after
 * the call that failed.
 */
#include "platform/files/file_util.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "core/log.h"
#include "platform/files/path.h"
#include "platform/files/zip.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";
/// Apart from the one of whole writes, so that a file that comes over a long time never meets one.
constexpr std::string_view kPartSuffix = ".part";
constexpr std::string_view kNotAFile = "it is not a regular file";
constexpr std::string_view kKept = "the data folder is kept as it was found";
constexpr std::string_view kTooLarge = "it is larger than the game ever makes it";
constexpr std::string_view kSharedName = "it has a name outside the data folder too";
constexpr std::string_view kTakesTheSavesRoom = "it would take the room that the save needs on the disk";
// The process's umask is taken off this: with 022, a new folder gets 0755.
constexpr mode_t kFolderMode = 0777;
static_assert(FileUtil::kLargestResource == ZipLimits{}.maxUnpackedBytes);

core::Error failure(std::string_view verb, std::string_view path, std::string_view reason) {
    return {fmt::format("cannot {} {}: {}", verb, path, reason)};
}

// The default argument reads errno at the moment of the call, so nothing that may change errno can
// come between the failed call and this one.
core::Error failure(std::string_view verb, std::string_view path, int number = errno) {
    // Inside the data folder a link refuses the way, as a name that is not a folder does.
    if (number == ELOOP) return failure(verb, path, "it is a link, or lies behind one");
    return failure(verb, path, std::generic_category().message(number));
}

/// Whether nothing stands at the name, nor at a folder on the way to it.
bool isAbsence(int number) {
    // For "a/b", ENOENT says that a or b is missing, and ENOTDIR that a is no folder, so that b
    // can't exist either.
    return number == ENOENT || number == ENOTDIR;
}

/// With a "/" at its end, a link would be taken for the folder that it points to.
std::string entryName(std::string_view path) {
    // "saves//" becomes "saves". A path of slashes alone keeps one, so the root stays the root,
    // and an empty path stays empty.
    const std::size_t last = path.find_last_not_of('/');
    return last == path.npos ? std::string(path.substr(0, 1)) : std::string(path.substr(0, last + 1));
}

/// The names of a path inside a folder, each to be looked for in the one before.
std::vector<std::string> namesOf(std::string_view relative) {
    std::vector<std::string> names;
    // "a//./b" gives "a" and "b". A ".." is kept in the list, so that the callers can refuse it.
    // After the last name, start lies past the end and the loop stops.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::size_t slash = std::min(relative.find('/', start), relative.size());
        if (std::string_view name = relative.substr(start, slash - start); !name.empty() && name != ".")
            names.emplace_back(name);
        start = slash + 1;
    }
    return names;
}

/// Opens `relative` beneath the open `folder`, refusing every link on the way and at its end, and every way out.
int openBeneath(int folder, const std::string& relative, int flags, bool walksEachName) {
    flags |= O_CLOEXEC | O_NOFOLLOW;
    if (!walksEachName) {
        open_how how{};
        how.flags = static_cast<std::uint64_t>(flags);
        // openat2 fails with EINVAL when it is given a mode without O_CREAT.
        how.mode = (flags & O_CREAT) != 0 ? Descriptor::kFileMode : 0;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long number = ::syscall(SYS_openat2, folder, relative.empty() ? "." : relative.c_str(), &how, sizeof how);
        // Only a kernel without the call leads on to the walk below. Other failures, such as ELOOP
        // for a link or EXDEV for a way out, are the answer, and errno is left for the caller.
        if (number >= 0 || errno != ENOSYS) return static_cast<int>(number);
    }
    // Where the system can't resolve a path so, each name is opened in turn, and none of them may be a link.
    const std::vector<std::string> names = namesOf(relative);
    // Opening ".." would climb to a parent, which the walk could not tell from a step inwards. So
    // it refuses the name wherever it stands, even in "a/../b", which would end inside.
    if (std::ranges::find(names, "..") != names.end()) {
        errno = EXDEV;
        return -1;
    }
    // A duplicate, because current closes what it holds at each step, and the folder passed in
    // belongs to the caller.
    Descriptor current(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    // For "a/b/c" this opens a and b, and the last name gets the caller's flags below. O_PATH
    // needs no right to read the folders that are only passed through.
    for (std::size_t index = 0; current && index + 1 < names.size(); ++index) {
        current = Descriptor(::openat(current.number(), names[index].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW));
    }
    if (!current) return -1;
    return ::openat(current.number(), names.empty() ? "." : names.back().c_str(), flags, Descriptor::kFileMode);
}

/// Sets errno to EEXIST where something stands at `to`.
bool renameWithoutReplacing(const Descriptor& folder, const std::string& from, const std::string& to) {
    const int at = folder.number();
    // RENAME_NOREPLACE makes the check and the rename one step. Looking first and renaming after
    // would leave a gap in which another file could appear and be overwritten. The link made below
    // fails with the same EEXIST.
    if (::renameat2(at, from.c_str(), at, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Where the file system can't rename so, a second name is made, which is as exclusive, and the first removed.
    if (errno != EINVAL || ::linkat(at, from.c_str(), at, to.c_str(), 0) != 0) return false;
    return ::unlinkat(at, from.c_str(), 0) == 0;
}

/// The way to a folder as the player gave it, with every link on it followed, so far as the folder is there.
std::string resolved(std::string_view folder) {
    // An error here is no failure: the result falls back to the absolute path, or to the text as
    // given, and opening the folder later shows whether it can be used.
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    if (error) return std::string(folder);
    const fs::path found = fs::weakly_canonical(absolute, error);
    return error ? absolute.string() : found.string();
}

}  // namespace

// The folder may not exist yet, so the result is ignored. heldFolder tries again at each later
// call until it succeeds.
FileUtil::FileUtil(std::string_view writableFolder) : _writablePath(asFolder(resolved(writableFolder))) {
    heldFolder();
}

// Makes the folder if need be, then proves that files can be made in it by writing a probe and
// removing it. Looking at the permissions alone would not show a full or read-only disk.
core::Result<> FileUtil::prepareWritableFolder() {
    auto written = createDirectory(_writablePath);
    if (written) {
        // Made now, the folder is found again, so that no link stays on the way.
        _writablePath = asFolder(resolved(_writablePath));
        // The path may have changed with the links just followed, so a descriptor held from before
        // could belong to another folder.
        _folder.reset();
        if (heldFolder() < 0) written = failure("open", _writablePath);
    }
    const std::string probe = _writablePath + ".probe";
    if (written) written = writeAndSync(placeOf(probe), probe, "");
    if (!written) {
        return core::Error{
            fmt::format("the data folder {} is not writable ({})", _writablePath, written.error().message)};
    }
    return removeFile(probe);
}

// The order counts: fullPathForFilename takes the first folder that has the file, so an earlier
// folder hides files of the same name in later ones.
void FileUtil::setSearchPaths(const std::vector<std::string>& folders) {
    _searchPaths.clear();
    for (const std::string& folder : folders) _searchPaths.push_back(asFolder(folder));
}

std::optional<std::string> FileUtil::fullPathForFilename(std::string_view name) const {
    // A name that starts with "/" is already a full path, and the search folders are not asked.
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

// Outside the writable folder a link counts as what it points to. Inside, it is looked at as
// itself, so a link to a file is not a file here.
bool FileUtil::isFileExist(const std::string& path) const {
    struct stat facts {};
    return look(path, facts, false) == 0 && S_ISREG(facts.st_mode);
}

bool FileUtil::isDirectoryExist(const std::string& path) const {
    struct stat facts {};
    return look(path, facts, false) == 0 && S_ISDIR(facts.st_mode);
}

// Not the opposite of isFileExist: for a folder, for a link that leads nowhere, or where the look
// fails for want of permission, both are false.
bool FileUtil::isMissing(const std::string& path) const {
    struct stat facts {};
    return isAbsence(look(path, facts, true));
}

core::Result<std::string> FileUtil::readFile(const std::string& path, std::size_t most) const {
    // A pipe would keep the game waiting for a writer, and a device for ever.
    const Descriptor file = open(path, O_RDONLY | O_NONBLOCK);
    if (!file) return failure("read", path);
    if (!file.isRegularFile()) return failure("read", path, kNotAFile);
    // Told before anything is held in memory: a file can be far larger than the memory, with no room on the disk.
    if (static_cast<std::uintmax_t>(file.size()) > most) return failure("read", path, kTooLarge);
    std::string content;
    if (_faults.strikes(FileOperation::read, path)) return failure("read", path);
    // The file can grow after its size was told, so readAll counts once more and reports an
    // overrun as EFBIG.
    if (!file.readAll(content, most)) return errno == EFBIG ? failure("read", path, kTooLarge) : failure("read", path);
    return content;
}

// A file that can't be read and an empty one both give "". Callers that have to tell them apart
// need readFile.
std::string FileUtil::getTextFileContent(const std::string& path) const {
    auto content = readFile(path, kLargestResource);
    return content ? std::move(*content) : std::string();
}

core::Result<> FileUtil::writeFile(const std::string& path, std::string_view content) {
    if (auto allowed = refuseWhileKept("write", path); !allowed) return allowed;
    if (!isInWritableFolder(path)) return replace(path, content);
    if (!_room->isKeptFor(path)) {
        const auto free = freeRoom();
        // Other files may only use what is left beside the kept room: with 100 bytes free and 30
        // kept, 70 still fit and 71 are refused. Where the free room can't be told, the write is
        // tried.
        if (free && *free < content.size() + _room->bytes()) return failure("write", path, kTakesTheSavesRoom);
        return replace(path, content);
    }
    auto written = replace(path, content);
    // Whatever holds room beside the game's own files gives way to them, a step at a time while it has more to give.
    while (!written) {
        // With enough room for the content, the failure had another cause, and giving room back
        // would not cure it. The loop also ends when giveBack has nothing left to give.
        if (const auto free = freeRoom(); !free || *free >= content.size()) return written;
        if (!_room->giveBack()) return written;
        written = replace(path, content);
    }
    if (written) _room->noteWritten(path, content.size());
    return written;
}

// Readers of `path` see the old content or the new, never a part. The order brings this about: the
// temporary file is written and synced, then renamed over the target, and then the folder is
// synced so that the rename itself outlasts a power cut.
core::Result<> FileUtil::replace(const std::string& path, std::string_view content) {
    const std::string folder(folderOf(path));
    if (auto made = createDirectory(folder); !made) return made;

    // The folder is held from here on, so that a link put in its place leads nowhere.
    const Place place = placeOf(path);
    if (!place.folder) return failure("write", path);
    // A Descriptor can't be copied, and both places are needed to the end, so the temporary one
    // gets a duplicate. It has to be the same folder, since a rename can't cross file systems.
    const Place temporary{Descriptor(::fcntl(place.folder.number(), F_DUPFD_CLOEXEC, 0)),
                          place.name + std::string(kTemporarySuffix)};
    const std::string temporaryPath = path + std::string(kTemporarySuffix);
    auto replaced = writeAndSync(temporary, temporaryPath, content);
    if (replaced &&
        (_faults.strikes(FileOperation::rename, path) ||
         ::renameat(place.folder.number(), temporary.name.c_str(), place.folder.number(), place.name.c_str()) != 0)) {
        replaced = failure("replace", path);
    }
    // The rename is done by now, so an error from this step doesn't mean that the old content is
    // still there.
    if (replaced && (_faults.strikes(FileOperation::sync, folder) || !place.folder.sync())) {
        replaced = failure("sync", folder);
    }
    // If only the folder's sync failed, the temporary name is already gone and this finds nothing.
    // The error was built before, so errno may change here.
    if (!replaced) ::unlinkat(place.folder.number(), temporary.name.c_str(), 0);
    return replaced;
}

core::Result<> FileUtil::writeAndSync(const Place& place, const std::string& path, std::string_view content) {
    if (!place.folder) return failure("create", path);
    // The name is the game's own, so whatever stands there is a leftover, or was put there to catch the content: a
    // link or a second name of a file elsewhere. It goes, as what it is, and the file is made afresh.
    if (auto cleared = removeEntry(place.folder, place.name, path); !cleared) return cleared;
    if (_faults.strikes(FileOperation::create, path)) return failure("create", path);
    // O_EXCL fails if anything has come to stand at the name since it was cleared, so the content
    // only ever goes into a file made here.
    Descriptor file(::openat(place.folder.number(), place.name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, Descriptor::kFileMode));
    if (!file) return failure("create", path);
    if (_faults.strikes(FileOperation::write, path) || !file.writeAll(content)) return failure("write", path);
    // Without this, the caller's rename could reach the disk before the content, and a power cut
    // would leave an empty or partial file under the final name.
    if (_faults.strikes(FileOperation::sync, path) || !file.sync()) return failure("sync", path);
    // Closed by hand, because the destructor would drop the error that close can report.
    if (_faults.strikes(FileOperation::close, path) || !file.close()) return failure("close", path);
    return {};
}

// For content that arrives over time. The caller fills the descriptor and then calls
// putTemporaryInPlace, or removeTemporary to give up, with this same `path`: for "a.zip" the file
// in between is "a.zip.part". A leftover of that name is removed first, so nothing is resumed.
core::Result<Descriptor> FileUtil::makeTemporary(const std::string& path) {
    const std::string temporary = path + std::string(kPartSuffix);
    if (auto allowed = refuseWhileKept("write", temporary); !allowed) return allowed.error();
    if (auto made = createDirectory(std::string(folderOf(path))); !made) return made.error();
    const Place place = placeOf(temporary);
    if (!place.folder) return failure("create", temporary);
    if (auto cleared = removeEntry(place.folder, place.name, temporary); !cleared) return cleared.error();
    if (_faults.strikes(FileOperation::create, temporary)) return failure("create", temporary);
    Descriptor file(::openat(place.folder.number(), place.name.c_str(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, Descriptor::kFileMode));
    if (!file) return failure("create", temporary);
    return file;
}

// Syncs the folder but not the file, so the content has to be synced through the descriptor from
// makeTemporary before this is called.
core::Result<> FileUtil::putTemporaryInPlace(const std::string& path) {
    if (auto allowed = refuseWhileKept("replace", path); !allowed) return allowed;
    const Place place = placeOf(path);
    const std::string temporary = place.name + std::string(kPartSuffix);
    if (!place.folder || _faults.strikes(FileOperation::rename, path) ||
        ::renameat(place.folder.number(), temporary.c_str(), place.folder.number(), place.name.c_str()) != 0) {
        return failure("replace", path);
    }
    if (_faults.strikes(FileOperation::sync, path) || !place.folder.sync()) return failure("sync", path);
    return {};
}

core::Result<> FileUtil::removeTemporary(const std::string& path) {
    // Nothing to remove counts as success, so this can be called whether or not a temporary file
    // was made.
    return removeFile(path + std::string(kPartSuffix));
}

// Holds the whole content in memory, and so is bound by kLargestResource. Going through writeFile
// gives the copy the same checks of room and the same replacement in one step.
core::Result<> FileUtil::copyFile(const std::string& from, const std::string& to) {
    const auto content = readFile(from, kLargestResource);
    return content ? writeFile(to, *content) : content.error();
}

core::Result<> FileUtil::renameFile(const std::string& from, const std::string& to) {
    // Both ends are checked, since moving a file out of the kept folder changes it as much as
    // moving one in. A file that stands at `to` is replaced.
    for (const std::string* path : {&from, &to}) {
        if (auto allowed = refuseWhileKept("replace", *path); !allowed) return allowed;
    }
    const Place source = placeOf(from);
    const Place target = placeOf(to);
    if (!source.folder || !target.folder || _faults.strikes(FileOperation::rename, to) ||
        ::renameat(source.folder.number(), source.name.c_str(), target.folder.number(), target.name.c_str()) != 0) {
        return failure("replace", to);
    }
    return {};
}

// Returns the name that the file got. With the suffix ".bad" and `most` 3, "save" is tried as
// "save.bad", "save.bad2" and "save.bad3". With `most` below 1 nothing is moved and an error
// returned.
core::Result<std::string> FileUtil::moveAside(const std::string& path, std::string_view suffix, int most) {
    const Place place = placeOf(path);
    if (!place.folder) return failure("move", path);
    for (int number = 1; number <= most; ++number) {
        const std::string ending = number == 1 ? std::string(suffix) : fmt::format("{}{}", suffix, number);
        const std::string target = path + ending;
        for (const std::string* name : {&path, &target}) {
            if (auto allowed = refuseWhileKept("move", *name); !allowed) return allowed.error();
        }
        if (_faults.strikes(FileOperation::rename, target)) return failure("move", path);
        // Never over what stands there, whatever a look at the name found a moment before.
        if (renameWithoutReplacing(place.folder, place.name, place.name + ending)) return target;
        // Only a taken name is worth another number; other failures would meet the next one too.
        if (errno != EEXIST) return failure("move", path);
    }
    return failure("move", path, fmt::format("{} names beside it are taken", most));
}

// For files that are to be changed where they stand rather than replaced. A link is looked at as
// itself and so fails as not regular, while a missing file passes, since it can be made.
core::Result<> FileUtil::mayOpenInPlace(const std::string& path) const {
    if (auto allowed = refuseWhileKept("open", path); !allowed) return allowed;
    struct stat facts {};
    if (const int number = look(path, facts, true); number != 0) {
        return number == ENOENT ? core::Result<>() : failure("open", path, number);
    }
    if (!S_ISREG(facts.st_mode)) return failure("open", path, kNotAFile);
    // A write in place would show under the file's other names as well. A replacement has no such
    // effect, because it makes a new file.
    if (facts.st_nlink != 1) return failure("open", path, kSharedName);
    return {};
}

// Opens a file for reading and writing, and makes it if it is missing. Files made here are noted,
// so that keepWritableFolder can take them away again.
core::Result<Descriptor> FileUtil::openForRun(const std::string& path) {
    if (auto allowed = refuseWhileKept("open", path); !allowed) return allowed.error();
    // Neither a link nor a pipe may be opened: a link may lead anywhere, and a pipe might keep the game waiting.
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK;
    Descriptor file = open(path, kFlags);
    if (!file && errno == ENOENT) {
        if (_faults.strikes(FileOperation::create, path)) return failure("create", path);
        // With O_EXCL only a file that this call made is noted. One that appeared since the first
        // try makes the open fail, and so is never removed as the run's own.
        file = open(path, kFlags | O_CREAT | O_EXCL);
        if (file) _madeForRun.push_back(path);
    }
    if (!file) return failure("open", path);
    if (!file.isRegularFile()) return failure("open", path, kNotAFile);
    return file;
}

core::Result<> FileUtil::removeFile(const std::string& path) {
    const Place place = placeOf(path);
    // Nothing lies behind a link for the game, so nothing there is the game's to remove.
    if (!place.folder) return isAbsence(errno) || errno == ELOOP ? core::Result<>() : failure("remove", path);
    struct stat facts {};
    if (::fstatat(place.folder.number(), place.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        return isAbsence(errno) ? core::Result<>() : failure("remove", path);
    }
    // Asked only once something is known to stand there, so removing a missing file succeeds even
    // while the folder is kept.
    if (auto allowed = refuseWhileKept("remove", path); !allowed) return allowed;
    if (_faults.strikes(FileOperation::remove, path)) return failure("remove", path);
    // AT_REMOVEDIR removes a folder only when it is empty; removeDirectory is the one that empties
    // it first.
    if (::unlinkat(place.folder.number(), place.name.c_str(), S_ISDIR(facts.st_mode) ? AT_REMOVEDIR : 0) != 0 &&
        !isAbsence(errno)) {
        return failure("remove", path);
    }
    return {};
}

core::Result<> FileUtil::createDirectory(const std::string& path) {
    // A folder that is already there needs no change, so this succeeds even while the data folder
    // is kept.
    if (isDirectoryExist(path)) return {};
    if (auto allowed = refuseWhileKept("create", path); !allowed) return allowed;
    // The writable folder itself gives an empty name and goes on to the plain way below, which
    // createInside relies on when it has to make that folder first.
    if (const auto inside = insideName(path); inside && !inside->empty()) return createInside(*inside, path);
    // Such as a link, which the folder would be made behind.
    if (!isMissing(path)) return failure("create", path, EEXIST);
    if (_faults.strikes(FileOperation::makeFolder, path)) return failure("create", path);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return failure("create", path, error.value());
    return {};
}

core::Result<> FileUtil::createInside(const std::string& relative, const std::string& path) {
    if (heldFolder() < 0) {
        if (auto made = createDirectory(_writablePath); !made) return made;
    }
    Descriptor current(heldFolder() < 0 ? -1 : ::fcntl(heldFolder(), F_DUPFD_CLOEXEC, 0));
    for (const std::string& name : namesOf(relative)) {
        // Also catches an open that failed in the round before, with its errno still in place; the
        // last round is checked after the loop.
        if (!current || name == "..") return failure("create", path, current ? EXDEV : errno);
        constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        Descriptor next(::openat(current.number(), name.c_str(), kFlags));
        if (!next && errno == ENOENT) {
            if (_faults.strikes(FileOperation::makeFolder, path)) return failure("create", path);
            // EEXIST means that another process made it in between. The open below then decides
            // whether it is a folder, and refuses a link.
            if (::mkdirat(current.number(), name.c_str(), kFolderMode) != 0 && errno != EEXIST) {
                return failure("create", path);
            }
            next = Descriptor(::openat(current.number(), name.c_str(), kFlags));
        }
        current = std::move(next);
    }
    return current ? core::Result<>() : failure("create", path);
}

// Stops at the first failure and leaves what was copied so far. Files that only `to` has stay
// there, and those of the same name are replaced. A link is listed as no folder, so it goes to
// copyFile.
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

// Removes whatever stands at the path, with all it holds. A link there is removed itself, and its
// target is left alone. Nothing there counts as success.
core::Result<> FileUtil::removeDirectory(const std::string& path) {
    const std::string name = entryName(path);
    const Place place = placeOf(name);
    if (!place.folder) return isAbsence(errno) || errno == ELOOP ? core::Result<>() : failure("remove", name);
    auto removed = removeEntry(place.folder, place.name, name);
    // The writable folder itself went, and a new one may be made there.
    if (removed && insideName(name) == "") _folder.reset();
    return removed;
}

// Goes depth first, because a folder can only be removed once it is empty. Entries are reached
// through `folder` and `name`, while `path` serves for messages, fault rules and the check whether
// the folder is kept. Each level keeps one descriptor open until it is done.
core::Result<> FileUtil::removeEntry(const Descriptor& folder, const std::string& name, const std::string& path) {
    struct stat facts {};
    if (::fstatat(folder.number(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        return isAbsence(errno) ? core::Result<>() : failure("remove", path);
    }
    if (auto allowed = refuseWhileKept("remove", path); !allowed) return allowed;
    const bool isFolder = S_ISDIR(facts.st_mode);
    if (isFolder) {
        // Should a link stand there by now, it is not opened.
        const Descriptor inner(
            ::openat(folder.number(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        const auto entries = inner ? list(inner, path) : core::Result<std::vector<Entry>>(failure("remove", path));
        if (!entries) return entries.error();
        for (const Entry& entry : *entries) {
            if (auto removed = removeEntry(inner, entry.name, asFolder(path) + entry.name); !removed) return removed;
        }
    }
    if (_faults.strikes(FileOperation::remove, path)) return failure("remove", path);
    if (::unlinkat(folder.number(), name.c_str(), isFolder ? AT_REMOVEDIR : 0) != 0 && !isAbsence(errno)) {
        return failure("remove", path);
    }
    return {};
}

core::Result<std::vector<std::string>> FileUtil::listDirectory(const std::string& folder) const {
    const auto entries = list(folder);
    if (!entries) return entries.error();
    std::vector<std::string> names;
    for (const Entry& entry : *entries) names.push_back(entry.name);
    return names;
}

core::Result<std::vector<FileUtil::Entry>> FileUtil::list(const std::string& folder) const {
    // A link in the writable folder is never walked, whatever it leads to.
    const Descriptor handle = open(entryName(folder), O_RDONLY | O_DIRECTORY);
    if (!handle) return failure("list", folder);
    return list(handle, folder);
}

core::Result<std::vector<FileUtil::Entry>> FileUtil::list(const Descriptor& folder, const std::string& path) const {
    if (_faults.strikes(FileOperation::list, path)) return failure("list", path);
    // closedir closes the descriptor that it was given, so the walk gets a duplicate and `folder`
    // stays open for the caller. The two share one reading position, hence the rewind before
    // reading.
    Descriptor copy(::fcntl(folder.number(), F_DUPFD_CLOEXEC, 0));
    DIR* const walk = copy ? ::fdopendir(copy.number()) : nullptr;
    if (walk == nullptr) return failure("list", path);
    // The walk closes it now.
    std::ignore = copy.release();
    ::rewinddir(walk);
    std::vector<Entry> entries;
    // readdir returns null both at the end and on an error, and only errno tells them apart. So it
    // is cleared before each call, also after fstatat may have set it.
    errno = 0;
    while (const dirent* item = ::readdir(walk)) {
        const std::string name = item->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder = item->d_type == DT_DIR;
        // Some file systems don't tell the type in the listing, so it is looked up. A link counts
        // as no folder either way.
        if (item->d_type == DT_UNKNOWN) {
            struct stat facts {};
            isFolder =
                ::fstatat(folder.number(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(facts.st_mode);
        }
        entries.push_back({name, isFolder});
        errno = 0;
    }
    // Saved at once, since closedir may change errno.
    const int number = errno;
    ::closedir(walk);
    if (number != 0) return failure("list", path, number);
    // The system gives entries in no fixed order; sorting makes copies, removals and counted
    // faults run the same way each time.
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

void FileUtil::keepRoomFor(const std::string& path) {
    struct stat facts {};
    // A missing file, or a name that holds something else, starts with no bytes kept.
    const bool isThere = look(path, facts, true) == 0 && S_ISREG(facts.st_mode);
    _room->keepFor(path, isThere ? static_cast<std::uint64_t>(facts.st_size) : 0);
}

std::optional<std::uint64_t> FileUtil::freeRoom() const {
    struct statvfs disk {};
    if (heldFolder() < 0 || ::fstatvfs(heldFolder(), &disk) != 0) return std::nullopt;
    // f_bavail leaves out the blocks reserved for the superuser, and f_frsize is its unit: 1000
    // blocks of 4096 bytes make 4096000. The cast comes first, so that the product is formed in 64
    // bits.
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

void FileUtil::keepWritableFolder(std::string_view reason) {
    if (_isKept) return;
    // This has to come before _isKept is set, or removeFile would refuse. A file that can't be
    // removed is left, and a second call changes nothing.
    for (const std::string& path : std::exchange(_madeForRun, {})) std::ignore = removeFile(path);
    core::log("{}: nothing in the data folder {} is changed in this run", reason, _writablePath);
    _isKept = true;
}

bool FileUtil::isInWritableFolder(std::string_view path) const {
    // The folder itself is the player's choice, and may well be a link.
    return path.size() > _writablePath.size() && path.starts_with(_writablePath);
}

std::optional<std::string> FileUtil::insideName(std::string_view path) const {
    // With "/data/" as the folder, "/data" gives "", "/data//a/" gives "a", and "/other" gives
    // nothing. Callers have to tell the empty name, the folder itself, from no name at all.
    const std::string name = entryName(path);
    if (asFolder(name) == _writablePath) return std::string();
    if (!isInWritableFolder(name)) return std::nullopt;
    // A name beneath the folder never starts from the root.
    return name.substr(std::min(name.find_first_not_of('/', _writablePath.size()), name.size()));
}

// Outside the writable folder, links are followed unless the flags forbid it. A failure gives an
// empty Descriptor, with the reason left in errno.
Descriptor FileUtil::open(const std::string& path, int flags) const {
    const auto inside = insideName(path);
    if (!inside) return Descriptor(path, flags);
    const int folder = heldFolder();
    if (folder < 0) return Descriptor();
    return Descriptor(openBeneath(folder, *inside, flags, _faults.walksEachName()));
}

// "saves/a" gives the open folder "saves/" and the name "a"; a bare "a" lies in ".". The folder is
// empty if it can't be opened, so callers check it before they use the name.
FileUtil::Place FileUtil::placeOf(const std::string& path) const {
    const std::string name = entryName(path);
    const std::size_t slash = name.rfind('/');
    if (slash == name.npos) return {open(".", O_RDONLY | O_DIRECTORY), name};
    return {open(name.substr(0, slash + 1), O_RDONLY | O_DIRECTORY), name.substr(slash + 1)};
}

// Returns 0 or the errno of the failure. `atLink` matters only outside the writable folder, since
// inside it links are never followed.
int FileUtil::look(const std::string& path, struct stat& facts, bool atLink) const {
    const auto inside = insideName(path);
    if (!inside) return (atLink ? ::lstat(path.c_str(), &facts) : ::stat(path.c_str(), &facts)) == 0 ? 0 : errno;
    if (inside->empty()) return heldFolder() >= 0 && ::fstat(heldFolder(), &facts) == 0 ? 0 : errno;
    const Place place = placeOf(path);
    if (!place.folder) return errno;
    return ::fstatat(place.folder.number(), place.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int FileUtil::heldFolder() const {
    // Opened on first use and then kept, so later calls reach the same folder even if its path
    // leads elsewhere by then. A failure is not remembered. Whoever removes or moves the folder
    // has to reset _folder.
    if (!_folder) {
        auto folder = std::make_shared<const Descriptor>(_writablePath, O_RDONLY | O_DIRECTORY);
        if (!*folder) return -1;
        _folder = std::move(folder);
    }
    return _folder->number();
}

core::Result<> FileUtil::refuseWhileKept(std::string_view verb, const std::string& path) const {
    // Paths outside the writable folder pass even while it is kept.
    if (_isKept && isInWritableFolder(path)) return failure(verb, path, kKept);
    return {};
}

}  // namespace platform
