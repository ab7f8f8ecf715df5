/*
 * Cuts, replaces and parses text. The cutting functions return views into the caller's text, which
 * must outlive them; replaceAll alone builds a new string. Both number parsers share one strict
 * helper that takes the whole text or nothing.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trim(text);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // "12x" stops before the end, and empty or out-of-range text sets an error; each gives no
    // number.
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a," gives "a" and "", and empty text gives
    // one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    // Trimming before each round puts a word at the front, so no piece is empty and every round
    // shortens the text.
    for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size()))) {
        found.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return found;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it replaces nothing. Inserted text is not
    // searched again: "aaa" with "aa" to "a" gives "aa".
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are dropped here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

bool isSendableId(std::string_view text) {
    // Compares ranges, so the locale has no say and bytes beyond ASCII fail.
    const auto isAllowed = [](char byte) {
        const bool isLetter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        return isLetter || (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.';
    };
    return !text.empty() && text.size() <= kLongestId && std::ranges::all_of(text, isAllowed);
}

}  // namespace core
