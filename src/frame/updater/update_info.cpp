#include "frame/updater/update_info.h"

#include "core/log.h"
#include "core/server_limits.h"

namespace frame {

core::Result<UpdateInfo> UpdateInfo::parse(const core::JsonReader& reply) {
    if (!reply.exists()) return core::Error{"invalid json"};

    const auto coreVersion = reply["current"]["coreversion"].integer();
    const auto cppVersion = reply["current"]["cppversion"].integer();
    const auto resVersion = reply["current"]["resversion"].integer();
    if (!coreVersion || !cppVersion || !resVersion) return core::Error{"no current version"};

    UpdateInfo info{.current = {*coreVersion, *cppVersion, *resVersion}};
    const core::JsonReader resources = reply["resources"];
    if (resources.exists()) info.resources.emplace();
    // The first patches of a longer chain are still a chain, which the next question goes on with.
    if (resources.size() > std::size_t{core::kMostPatches}) {
        core::log("update info: took the first {} of {} patches", core::kMostPatches, resources.size());
    }
    for (const core::JsonReader& entry : resources.items(core::kMostPatches)) {
        auto item = PatchItem::parse(entry);
        if (!item) return core::Error{"resource without file"};
        item->status = PatchStatus::NONE;  // Only a checked download makes a patch ready, whatever the server says.
        info.resources->push_back(std::move(*item));
    }
    return info;
}

}  // namespace frame
