#pragma once

#include <string>

#include "engine/geometry/geometry.h"
#include "engine/graphics/color.h"

namespace engine {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// A band around the letters, `width` points thick.
struct Outline {
    Color color = kBlack;
    float width = 0;
};

/// A copy of the outlined letters behind them; none while the offset is zero.
struct Shadow {
    Color color = kBlack.withAlpha(110);
    Vec2 offset{};
};

struct TextStyle {
    /// A font file; empty for the first fallback font.
    std::string font{};
    /// The height of the em, in points.
    float size = 24;
    Color color = kWhite;
    Outline outline{};
    Shadow shadow{};
    bool underline = false;
    /// Words that the game did not write, such as players' names. A character in them that no font has is no fault of
    /// the game: it draws as "?" like any other, but is not reported.
    bool isOutside = false;
};

}  // namespace engine
