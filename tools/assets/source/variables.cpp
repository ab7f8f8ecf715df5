/*
 * Replaces dollar forms in text with the values they stand for. The function substitute copies the
 * plain stretches and leaves each form to takeValue, which eats it from the front of the same
 * view. The inside of brackets goes through substitute first, so forms nest: with i set to 2,
 * ${size$i} reads size2. Inserted values are not scanned again, so a dollar inside a value stays
 * as it is.
 */
#include "assets/source/variables.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "assets/source/expression.h"
#include "assets/support/colour.h"
#include "assets/support/error.h"
#include "assets/support/words.h"

namespace assets {
namespace {

/// Takes a bracketed stretch off the front of `text` and returns its inside.
std::string_view takeBrackets(std::string_view& text, char close) {
    // Counts nested brackets, so "(2*(3+1))px" gives "2*(3+1)" and leaves "px". The text must
    // begin with the opening bracket.
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == text.front()) ++depth;
        if (text[at] != close || --depth > 0) continue;
        const std::string_view inside = text.substr(1, at - 1);
        text.remove_prefix(at + 1);
        return inside;
    }
    fail("'{}' is missing after '${}'", close, text);
}

std::string braced(std::string_view inside, const Variables& variables) {
    if (inside.ends_with('^')) {
        std::string value = lookUp(variables, inside.substr(0, inside.size() - 1));
        std::ranges::transform(value, value.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return value;
    }
    const auto colon = inside.find(':');
    if (colon == inside.npos) return lookUp(variables, inside);
    const Colour colour = Colour::parse(lookUp(variables, inside.substr(0, colon)));
    // The amount is written as a percentage: "+30" becomes 0.3 towards white.
    return colour.shaded(toNumber(inside.substr(colon + 1)) / 100).hex();
}

std::string arithmetic(std::string_view inside, const Variables& variables) {
    constexpr double kPrecision = 10000;
    const double value = std::round(evaluate(inside, variables) * kPrecision) / kPrecision;
    // Rounding to four places turns -0.00001 into minus zero, which would print as "-0".
    return fmt::format("{}", value == 0 ? 0.0 : value);
}

/// Takes what follows a dollar sign off the front of `text` and returns what it stands for.
std::string takeValue(std::string_view& text, const Variables& variables) {
    if (text.starts_with('{')) return braced(substitute(takeBrackets(text, '}'), variables), variables);
    if (text.starts_with('(')) return arithmetic(substitute(takeBrackets(text, ')'), variables), variables);
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        return "$";
    }
    const std::string_view name(text.begin(), std::ranges::find_if_not(text, isNameCharacter));
    // Nothing is taken off the text here, so "$5" comes out unchanged.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) return "$";
    text.remove_prefix(name.size());
    return lookUp(variables, name);
}

}  // namespace

// The result refers into the map, so it lasts only as long as that entry does.
const std::string& lookUp(const Variables& variables, std::string_view name) {
    const auto found = variables.find(name);
    if (found == variables.end()) fail("'{}' has no value", name);
    return found->second;
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        result += takeValue(text, variables);
    }
    return result.append(text);
}

}  // namespace assets
