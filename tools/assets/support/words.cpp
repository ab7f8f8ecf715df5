/*
 * Splits, matches and converts short texts, with an error that quotes any text that is not a
 * number.
 */
#include "assets/support/words.h"

#include <fnmatch.h>

#include <cctype>

#include "assets/support/error.h"
#include "core/text.h"

namespace assets {

Words split(std::string_view text, char separator) {
    const auto pieces = core::split(text, separator);
    return {pieces.begin(), pieces.end()};
}

bool matches(const std::string& pattern, const std::string& name) {
    // Without flags, a star also matches slashes and a leading dot.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool isNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

double toNumber(std::string_view text) {
    // One leading plus is dropped, so "+30" reads as 30.
    const auto value = core::parseNumber(text.substr(text.starts_with('+') ? 1 : 0));
    if (!value) fail("'{}' is not a number", text);
    return *value;
}

Pair toPair(std::string_view text, char separator) {
    const Words parts = split(text, separator);
    if (parts.size() > 2) fail("'{}' is not one or two numbers", text);
    // With a single piece, front and back are the same one, so "5" gives 5 and 5.
    return {toNumber(parts.front()), toNumber(parts.back())};
}

}  // namespace assets
