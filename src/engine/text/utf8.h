#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// Characters that steer the text around them or are meant to draw nothing: controls, line and paragraph separators,
/// format characters and the rest of Unicode's default ignorables, variation selectors and skin-tone modifiers. They
/// could reorder, hide or blank out what a player typed, and as letters they would draw as boxes.
bool isFormatting(char32_t character);

/// The letter of ordinary width that a full-width or half-width form stands for, as "A" for "Ａ", or else the character
/// itself. A Japanese keyboard types such forms, and what draws a name may lack them.
char32_t ordinaryWidth(char32_t character);

/// The text as one typed line: without formatting characters, and with at most `longest` characters.
std::string typedLine(std::string_view text, std::size_t longest = std::string::npos);

}  // namespace engine
