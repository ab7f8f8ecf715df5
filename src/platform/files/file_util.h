#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/files/descriptor.h"
#include "platform/files/file_faults.h"
#include "platform/files/save_room.h"

namespace platform {

/// The game's files: its writable folder, the search order of its resources, and whole-file operations on full paths.
///
/// The way to the writable folder is the player's choice, and is followed wherever it leads, once: the folder is found
/// and held open when this is made. What stands in it may have been put there by anyone, so everything inside is
/// reached from the held folder, one name after another, and no link is followed there: a link is an entry like any
/// other, which can be removed, and nothing lies behind it. A folder inside that is swapped for a link while the game
/// works on it leads nowhere either. Only a regular file is ever read, and only up to the size that the game could
/// have made it. A file is written under a temporary name, made afresh for each write, and then renamed over the old
/// one. Every file of the game in that folder is made, opened, moved and removed here.
class FileUtil {
public:
    /// Resources in the update folder came from a patch, which unpacks to no more than this.
    static constexpr std::size_t kLargestResource = 512 << 20;

    /// Finds the folder through any links on the way to it, and holds it open if it is there.
    explicit FileUtil(std::string_view writableFolder);

    /// The folder found, with no link on the way; ends in "/".
    const std::string& getWritablePath() const { return _writablePath; }
    /// Makes the writable folder if need be, holds it open, and proves that a file can be written there.
    core::Result<> prepareWritableFolder();

    /// The folders in which resources are looked for, first to last.
    void setSearchPaths(const std::vector<std::string>& folders);
    /// The full path of `name` in the first folder of the search order that has it. A full path stands for itself.
    std::optional<std::string> fullPathForFilename(std::string_view name) const;
    /// The content of a file along the search order, which is no larger than a patch can make it.
    core::Result<std::string> readResource(std::string_view name) const;

    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    /// Whether nothing at all stands at `path`. Unlike a failed read, never true of what merely can't be read.
    bool isMissing(const std::string& path) const;

    /// Refused, without reading it, for a file that holds more than `most` bytes: the largest that the game ever makes
    /// it, or for what the game did not make, the largest that it would take.
    core::Result<std::string> readFile(const std::string& path, std::size_t most) const;
    /// "" when the file is missing or can't be read, or is larger than a patch can make it.
    std::string getTextFileContent(const std::string& path) const;

    /// Replaces a file atomically and durably, making its folder if need be. Whatever fails, and whenever the power
    /// goes, the file holds either all of its old content or all of `content`. In the writable folder, a file that the
    /// room is kept for is tried again once what holds room beside it has given some back, when it finds no room; any
    /// other is refused where it would take that room.
    core::Result<> writeFile(const std::string& path, std::string_view content);
    /// Makes afresh, under a temporary name beside `path`, the file that is to take its place once it is whole and
    /// checked, making its folder if need be, and opens it to read and write.
    core::Result<Descriptor> makeTemporary(const std::string& path);
    /// Puts what makeTemporary(path) made, which must have been synced, in place of `path`, durably.
    core::Result<> putTemporaryInPlace(const std::string& path);
    /// Removes what makeTemporary(path) made, if it is still there.
    core::Result<> removeTemporary(const std::string& path);
    core::Result<> copyFile(const std::string& from, const std::string& to);
    core::Result<> renameFile(const std::string& from, const std::string& to);
    /// Moves a file to the first name, of `path` + `suffix`, then `path` + `suffix` + "2" and so on up to `most`, where
    /// nothing stands, and gives that name. A failure other than a taken name ends the search.
    core::Result<std::string> moveAside(const std::string& path, std::string_view suffix, int most);
    /// Removing what is not there succeeds.
    core::Result<> removeFile(const std::string& path);

    /// Whether a library that opens `path` itself, and changes the file in place, may be given it: nothing stands
    /// there, or a regular file with no other name, which a change would reach through it.
    core::Result<> mayOpenInPlace(const std::string& path) const;

    /// Opens a regular file that the game holds for the whole run, such as its lock, to read and write it, and makes
    /// it where nothing stands. What this makes goes again if the folder is kept later in the run.
    core::Result<Descriptor> openForRun(const std::string& path);

    core::Result<> createDirectory(const std::string& path);
    /// Merges `from` into `to`, replacing files of the same name.
    core::Result<> copyDirectory(const std::string& from, const std::string& to);
    /// Removes a folder with all it holds, never following links. Removing what is not there succeeds.
    core::Result<> removeDirectory(const std::string& path);
    /// The names of what a folder holds, in order.
    core::Result<std::vector<std::string>> listDirectory(const std::string& folder) const;

    /// From now on nothing in the writable folder is written, moved or removed, since the game found there what it
    /// can't make sense of, and might harm it. What `openForRun` made in this run is removed first, so that the folder
    /// is left as it was found. Logs `reason` the first time.
    void keepWritableFolder(std::string_view reason);
    bool keepsWritableFolder() const { return _isKept; }

    /// Counts one of the game's own files, which it replaces as the player plays, among those whose next copies have
    /// their room kept on the writable folder's disk (see SaveRoom), at what it holds now.
    void keepRoomFor(const std::string& path);
    /// The bytes that whatever else is written on the writable folder's disk must leave free there.
    std::uint64_t roomKept() const { return _room->bytes(); }
    /// The bytes free on the writable folder's disk for the game, or none if that can't be told.
    std::optional<std::uint64_t> freeRoom() const;
    /// Called when a kept file finds no room, on the thread that writes it; whoever holds room beside the game's own
    /// files gives some back there, telling whether it did. Shared with every copy of this gate.
    void onShortOfRoom(std::function<bool()> giveBack) { _room->setGiver(std::move(giveBack)); }

    FileFaults& faults() { return _faults; }

private:
    struct Entry {
        std::string name;
        bool isFolder = false;
    };
    /// An entry by its name in the folder that holds it, which is open. The folder is not open when the way to it
    /// failed, and errno says why.
    struct Place {
        Descriptor folder;
        std::string name;
    };

    core::Result<std::vector<Entry>> list(const std::string& folder) const;
    core::Result<std::vector<Entry>> list(const Descriptor& folder, const std::string& path) const;
    core::Result<> writeAndSync(const Place& place, const std::string& path, std::string_view content);
    core::Result<> replace(const std::string& path, std::string_view content);
    core::Result<> removeEntry(const Descriptor& folder, const std::string& name, const std::string& path);
    core::Result<> createInside(const std::string& relative, const std::string& path);

    /// Whether `path` names something inside the writable folder.
    bool isInWritableFolder(std::string_view path) const;
    /// The name of `path` from the writable folder: "" for the folder itself, none for what lies outside it.
    std::optional<std::string> insideName(std::string_view path) const;
    /// Inside the writable folder never through a link; elsewhere as the system finds it. Not open on failure, with
    /// errno telling why.
    Descriptor open(const std::string& path, int flags) const;
    Place placeOf(const std::string& path) const;
    /// The facts of what stands at `path` itself, or the errno of the failure. A link at the end is looked at only
    /// inside the writable folder, and always when `atLink`.
    int look(const std::string& path, struct stat& facts, bool atLink) const;
    /// The writable folder, opened the first time that it is needed, or -1.
    int heldFolder() const;
    core::Result<> refuseWhileKept(std::string_view verb, const std::string& path) const;

    std::string _writablePath;
    /// Shared by copies, which work beside each other on other threads.
    mutable std::shared_ptr<const Descriptor> _folder;
    std::shared_ptr<SaveRoom> _room = std::make_shared<SaveRoom>();
    std::vector<std::string> _searchPaths;
    mutable FileFaults _faults;
    std::vector<std::string> _madeForRun;
    bool _isKept = false;
};

}  // namespace platform
