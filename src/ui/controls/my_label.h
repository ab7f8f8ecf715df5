#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/label.h"

namespace ui {

enum class Font {
    text,
    title,
    /// For what players wrote, such as their names: texts in any script, in which a character that no font has is
    /// not reported (see engine::TextStyle::isOutside).
    system,
};

/// The game's label. In Japanese it changes to a face that has the script, unless told to keep its font.
class MyLabel : public engine::Label {
public:
    MyLabel(std::string_view text, Font font, float size, bool keepFont = false);

    /// Cuts a text of more than 8 bytes short and adds "...". Given a width, cuts only a text that is wider, and then
    /// as far as is needed.
    void convertString(std::optional<float> maxWidth = {});
};

/// The whole UTF-8 characters that begin within the first `bytes` bytes.
std::string_view getStringFormat(std::string_view text, std::size_t bytes);

}  // namespace ui
