#pragma once

#include <vector>

#include "frame/updater/patch_item.h"

namespace platform {
class Preferences;
}

namespace frame {

/// The patches on their way in, in the order in which they must be applied. The list outlives runs as a preference.
class PatchList {
public:
    static constexpr std::string_view PATCH_STATUS_KEY = "patchStatus";

    explicit PatchList(platform::Preferences& preferences) : _preferences(preferences) {}

    /// A damaged list reads as an empty one, and the list ends before an item whose name is not a plain file name.
    void loadPatchStatus();
    void savePatchStatus();
    /// Empties the list, and saves that.
    void resetPatchStatus();

    std::vector<PatchItem> items;

private:
    platform::Preferences& _preferences;
};

}  // namespace frame
