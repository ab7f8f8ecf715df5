#pragma once

#include "frame/updater/patch_item.h"

namespace platform {
class FileUtil;
}

namespace frame {

class UpdateDirectory;

/// Copies one unpacked patch over the update directory.
class PatchInstaller {
public:
    static constexpr int COPY_RETRY_COUNT = 2;

    PatchInstaller(platform::FileUtil& files, const UpdateDirectory& directory, PatchItem& item);

    /// Leaves the item COMPLETE or FAILED. After a failure the update directory may hold part of the patch.
    bool apply();

private:
    bool tryCopy();
    bool copyFiles();
    bool copyFlist();
    void clearTmpUnzipDir();

    platform::FileUtil& _files;
    const UpdateDirectory& _directory;
    PatchItem& _item;
    std::string _tmpUnzipDir;
    std::string _patchFlistPath;
};

}  // namespace frame
