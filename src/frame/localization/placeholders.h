#pragma once

#include <span>
#include <string>
#include <string_view>

namespace frame {

/// Fills the placeholders of a text: "{}" takes the next value and "{1}" the one at that position, counted from 0, so
/// that a translation can change their order. Anything else, and a placeholder without a value, stays as it is.
std::string fillPlaceholders(std::string_view text, std::span<const std::string> values);

}  // namespace frame
