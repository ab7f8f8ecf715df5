#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The text as one typed line: without the characters that move or control rather than show, and with at most
/// `longest` characters.
std::string typedLine(std::string_view text, std::size_t longest = std::string::npos);

}  // namespace engine
