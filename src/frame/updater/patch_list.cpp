/*
 * Moves the patch list between memory and one preference string that holds a JSON array. Callers
 * change `items` directly and then save, so an unsaved change is lost with the process. Loading
 * replaces what is in memory and leaves the preference as it was.
 */
#include "frame/updater/patch_list.h"

#include <functional>

#include "core/log.h"
#include "core/server_limits.h"
#include "platform/preferences.h"

namespace frame {

void PatchList::loadPatchStatus() {
    core::logLine("===load patch status===");
    items.clear();
    const std::string text = _preferences.getStringForKey(PATCH_STATUS_KEY);
    if (text.empty()) return;
    core::log("load saved patch status:\t{}", text);
    for (const core::JsonReader& entry : core::JsonReader::parse(text).items(core::kMostPatches)) {
        const auto item = PatchItem::parse(entry);
        // Patches must be applied in order, so a bad entry ends the list and is not skipped: from
        // A, bad, C only A is kept.
        if (!item || !item->hasPlainFileName()) break;
        items.push_back(*item);
    }
}

void PatchList::savePatchStatus() {
    core::logLine("===save patch status===");
    const std::string text = core::Json::listOf(items, std::mem_fn(&PatchItem::genJsonObj)).dump();
    core::log("patch satus:\t{}", text);
    // Most starts have no patches, and need not write.
    if (items.empty() && _preferences.getStringForKey(PATCH_STATUS_KEY).empty()) return;
    _preferences.setStringForKey(PATCH_STATUS_KEY, text);
}

void PatchList::resetPatchStatus() {
    core::logLine("===reset patch status===");
    items.clear();
    if (!_preferences.getStringForKey(PATCH_STATUS_KEY).empty()) _preferences.setStringForKey(PATCH_STATUS_KEY, "");
}

}  // namespace frame
