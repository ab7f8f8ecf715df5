/*
 * Copies an unpacked patch into the update directory, then makes the patch's manifest the update's
 * own. That manifest is copied last, so a failed file copy never gets that far. The outcome is
 * written into the shared item, and apply returns it too.
 */
#include "frame/updater/patch_installer.h"

#include "core/log.h"
#include "frame/updater/flist_info.h"
#include "frame/updater/update_directory.h"
#include "platform/files/file_util.h"

namespace frame {

// _patchFlistPath is made from _tmpUnzipDir, so it must stay declared after it.
PatchInstaller::PatchInstaller(platform::FileUtil& files, const UpdateDirectory& directory, PatchItem& item)
    : _files(files),
      _directory(directory),
      _item(item),
      _tmpUnzipDir(item.unzipDir(directory.getTmpUnzipRoot())),
      _patchFlistPath(fmt::format("{}{}{}", _tmpUnzipDir, UpdateDirectory::SRC_ROOT, DOWNLOAD_FLIST)) {}

bool PatchInstaller::apply() {
    _item.status = PatchStatus::COPY;
    const bool succeeded = tryCopy();
    core::log("patch apply {}\t{}", succeeded ? "succeed" : "failed", _item.fileName);
    if (!succeeded) clearTmpUnzipDir();
    _item.status = succeeded ? PatchStatus::COMPLETE : PatchStatus::FAILED;
    return succeeded;
}

bool PatchInstaller::tryCopy() {
    // COPY_RETRY_COUNT counts every try, the first included, so 2 allows one repeat.
    for (int attempt = 0; attempt < COPY_RETRY_COUNT; ++attempt) {
        if (!copyFiles()) continue;
        // By now the manifest lies in the update directory, so copyFlist doesn't need the unpacked
        // files.
        clearTmpUnzipDir();
        if (copyFlist()) return true;
    }
    return false;
}

bool PatchInstaller::copyFiles() {
    // Without this test, the manifest that an earlier patch left in the update directory would pass for this one's.
    if (!_files.isFileExist(_patchFlistPath)) {
        core::logLine("no download flist in patch.");
        return false;
    }
    const auto copied = _files.copyDirectory(_tmpUnzipDir, _directory.getSaveRoot());
    if (!copied) core::log("copy directory failed.\t{}", copied.error().message);
    return static_cast<bool>(copied);
}

bool PatchInstaller::copyFlist() {
    core::logLine("copy download flist to upd flist");
    for (int attempt = 0; attempt < COPY_RETRY_COUNT; ++attempt) {
        if (_files.copyFile(_directory.getDownloadFlistPath(), _directory.getUpdFlistPath())) return true;
        core::logLine("copy download flist to upd flist failed.");
    }
    return false;
}

// The directory is removed only if the manifest was. A failure that persists is only logged and
// doesn't change what apply returns.
void PatchInstaller::clearTmpUnzipDir() {
    // The manifest goes first, so that what an interruption leaves can't be applied as a whole patch.
    const auto clear = [this] { return _files.removeFile(_patchFlistPath) && _files.removeDirectory(_tmpUnzipDir); };
    if (clear()) return;
    core::logLine("clearTmpUnzipDir failed, try again");
    if (!clear()) core::logLine("clearTmpUnzipDir try again failed.");
}

}  // namespace frame
