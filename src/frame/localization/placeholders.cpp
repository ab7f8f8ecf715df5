/*
 * Works from left to right, one closing brace at a time, and cuts off what it has handled, so
 * braces inside an inserted value are never taken for placeholders.
 */
#include "frame/localization/placeholders.h"

#include "core/text.h"

namespace frame {

std::string fillPlaceholders(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    std::int64_t next = 0;
    for (std::size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
        // The nearest opening brace counts: "{{0}" keeps its first brace and fills "{0}".
        const std::size_t open = text.rfind('{', close);
        std::int64_t position = -1;
        if (open != text.npos) {
            const std::string_view inside = text.substr(open + 1, close - open - 1);
            // Each "{}" advances the counter, even past the last value; a non-number becomes -1
            // and stays as text.
            position = inside.empty() ? next++ : core::parseInteger(inside).value_or(-1);
        }
        const bool hasValue = position >= 0 && position < std::ssize(values);
        filled += text.substr(0, hasValue ? open : close + 1);
        if (hasValue) filled += values[position];
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

}  // namespace frame
