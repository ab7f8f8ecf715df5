#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/obs_collection.h"

namespace boardview {

struct ArmatureName {
    core::Obs id;
    std::string_view name;
};

/// Every id that is shown by an animation.
std::span<const ArmatureName> armatureNames();

/// The name of the animation that shows `id`, if one does.
std::optional<std::string_view> getOriginName(core::Obs id);

}  // namespace boardview
