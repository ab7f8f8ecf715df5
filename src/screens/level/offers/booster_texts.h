#pragma once

#include <array>
#include <string_view>

#include "core/tool_type.h"
#include "res/level.h"

namespace screens {

/// The keys of what is said about a booster.
struct BoosterTexts {
    core::ToolType booster;
    std::string_view name;
    std::string_view description;
};

/// In the order of the help.
inline constexpr std::array<BoosterTexts, 4> kBoosterTexts{{
    {core::ToolType::rearrange, res::text::rearrange, res::text::rearrange_descrip},
    {core::ToolType::arrowsetting, res::text::fruit_jam, res::text::arrowsetting_descrip},
    {core::ToolType::forceremove, res::text::shovel, res::text::forceremove_descrip},
    {core::ToolType::moveadd5, res::text::addmoves, res::text::moveadd5_descrip},
}};

}  // namespace screens
