#include "frame/updater/patch_leftovers.h"

#include <set>

#include "core/log.h"
#include "frame/updater/update_directory.h"
#include "platform/files/file_util.h"

namespace frame {
namespace {

using Names = std::set<std::string, std::less<>>;

bool removeEntry(platform::FileUtil& files, const std::string& path) {
    const auto removed = files.removeDirectory(path);
    if (!removed) core::log("clear patch leftovers failed, {}", removed.error().message);
    return static_cast<bool>(removed);
}

/// Keeps the `needed` names in `folder`, removes the rest, and the folder too when nothing is left.
void clearFolder(platform::FileUtil& files, const std::string& folder, const Names& needed) {
    // Whatever else stands there, a link above all, goes as it is, and what a link leads to stays untouched.
    if (!files.isDirectoryExist(folder)) return void(removeEntry(files, folder));
    const auto names = files.listDirectory(folder);
    if (!names) return core::log("clear patch leftovers failed, {}", names.error().message);
    bool keepsSome = false;
    for (const std::string& name : *names) keepsSome |= needed.contains(name) || !removeEntry(files, folder + name);
    if (!keepsSome) removeEntry(files, folder);
}

}  // namespace

void clearPatchLeftovers(platform::FileUtil& files, const UpdateDirectory& directory,
                         const std::vector<PatchItem>& patches) {
    Names zips;
    Names unzipped;
    for (const PatchItem& item : patches) {
        if (item.status != PatchStatus::READY_APPLY) continue;
        zips.insert({item.fileName, item.signatureFileName()});
        unzipped.insert(item.unzipFolderName());
    }
    clearFolder(files, directory.getTmpSaveRoot(), zips);
    clearFolder(files, directory.getTmpUnzipRoot(), unzipped);
}

}  // namespace frame
