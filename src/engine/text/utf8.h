#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// A character that moves or controls rather than shows, which no line that the player types holds.
constexpr bool isControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7f && character <= 0x9f);
}

}  // namespace engine
