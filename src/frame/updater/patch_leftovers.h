#pragma once

#include <vector>

#include "frame/updater/patch_item.h"

namespace platform {
class FileUtil;
}

namespace frame {

class UpdateDirectory;

/// Removes from the two work folders whatever no patch of `patches` still needs, and each folder once it is empty.
/// Only a patch that is ready to apply needs anything there: its zip, its signature and its unpacked folder. A patch
/// that is not ready is downloaded afresh. Failures are logged and ignored, since the leftovers harm nothing.
void clearPatchLeftovers(platform::FileUtil& files, const UpdateDirectory& directory,
                         const std::vector<PatchItem>& patches);

}  // namespace frame
