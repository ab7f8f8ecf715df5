#pragma once

#include <vector>

#include "core/result.h"
#include "frame/updater/app_version.h"
#include "frame/updater/patch_item.h"

namespace frame {

/// The update server's reply.
struct UpdateInfo {
    /// The newest versions on the server.
    AppVersion current;
    /// The patches that lead there, in order.
    std::optional<std::vector<PatchItem>> resources;

    static core::Result<UpdateInfo> parse(const core::JsonReader& reply);
};

}  // namespace frame
