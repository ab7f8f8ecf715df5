#pragma once

#include "res/fonts.h"

namespace frame {

/// The fonts of ordinary text and of titles. What they lack, such as Japanese, comes from the fallback font.
inline constexpr std::string_view fontTTF = res::font::text;
inline constexpr std::string_view fontSaf = res::font::title;

}  // namespace frame
