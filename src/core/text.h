#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// `text` without white space at either end.
std::string_view trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> words(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The decimal number that is all of `text`, white space around it aside.
std::optional<std::int64_t> parseInteger(std::string_view text);
/// As parseInteger, with fraction and exponent. Only finite numbers count.
std::optional<double> parseNumber(std::string_view text);

/// The longest id that the game server takes.
inline constexpr std::size_t kLongestId = 64;
/// An id as the game server takes it, of a player or an account: 1 to kLongestId letters and digits of ASCII, "-", "_"
/// and ".". Ids are made so: the game's own are UUIDs, and the servers give out decimal numbers. Each of these costs at
/// most three bytes in any request, however often it is escaped, where a quote or a backslash, carried as JSON inside
/// JSON inside a form, costs twelve. The game keeps no other id, since it sends back what it keeps.
bool isSendableId(std::string_view text);

}  // namespace core
