/*
 * Wraps one JSON value together with its file and its place in it, so that a refusal can name
 * both. load() makes the root with an empty place; operator[], members() and items() make children
 * whose place grows from their parent's. The readers turn a value into a C++ type or throw through
 * refuse(), with durations and moments in seconds.
 */
#include "server/settings/setting.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/server_limits.h"
#include "core/text.h"
#include "server/settings/served_files.h"

namespace server {
namespace {

// Keeps the products in duration() small: 9999 days are 863,913,600 seconds, which even a 32-bit
// int holds.
constexpr std::int64_t kLargestCount = 9999;

/// The number in a text such as "36h".
std::optional<int> countOf(std::string_view text, std::string_view unit = {}) {
    if (!text.ends_with(unit)) return std::nullopt;
    const auto count = core::parseInteger(text.substr(0, text.size() - unit.size()));
    // An empty optional compares less than 0, so a text that is no number fails the first test and
    // is not dereferenced.
    return count >= 0 && count <= kLargestCount ? std::optional(static_cast<int>(*count)) : std::nullopt;
}

std::optional<core::Seconds> parseDate(std::string_view text) {
    using namespace std::chrono;
    const auto parts = core::split(text, '-');
    // Month and day need two digits, so "2024-1-31" is refused.
    if (parts.size() != 3 || parts[1].size() != 2 || parts[2].size() != 2) return std::nullopt;
    // A part that is no number becomes 0, which ok() rejects as a month or day and the bound of
    // 1970 rejects as a year.
    const auto date =
        year(countOf(parts[0]).value_or(0)) / countOf(parts[1]).value_or(0) / countOf(parts[2]).value_or(0);
    if (!date.ok() || date.year() < 1970y) return std::nullopt;
    return sys_seconds(sys_days(date)).time_since_epoch().count();
}

}  // namespace

Setting Setting::load(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw SettingsError(fmt::format("cannot read {}", file.string()));
    const auto document = core::JsonReader::parse(*text);
    if (!document.isObject()) throw SettingsError(fmt::format("{}: not a JSON object", file.string()));
    return {document, file, ""};
}

Setting Setting::operator[](std::string_view key) const {
    // Builds a place such as "activities[0].lasts"; a child of the root gets no leading dot.
    return {_value[key], _file, fmt::format("{}{}{}", _place, _place.empty() ? "" : ".", key)};
}

void Setting::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : members()) {
        if (std::ranges::find(keys, key) == keys.end()) member.refuse("is not a setting");
    }
}

std::vector<Setting> Setting::items() const {
    if (exists() && !_value.isList()) refuse("must be a list");
    std::vector<Setting> items;
    // The operator's own file is refused whole where it is wrong, never cut, so its lists are read to their end.
    for (const auto& item : _value.items(_value.size()))
        items.push_back({item, _file, fmt::format("{}[{}]", _place, items.size())});
    return items;
}

std::vector<std::pair<std::string, Setting>> Setting::members() const {
    if (!_value.isObject()) refuse("must be an object");
    std::vector<std::pair<std::string, Setting>> members;
    for (const auto& [key, value] : _value.members(_value.size())) members.emplace_back(key, (*this)[key]);
    return members;
}

std::string Setting::text() const {
    if (!_value.isText() || is("")) refuse("must be a text");
    return _value.textOr();
}

std::string Setting::servedText() const {
    std::string served = text();
    if (served.size() > core::kLongestServedText) {
        refuse(fmt::format("must not be longer than {} bytes", core::kLongestServedText));
    }
    return served;
}

bool Setting::boolean() const {
    if (!_value.boolean()) refuse("must be true or false");
    return *_value.boolean();
}

int Setting::integer(int lowest, int highest) const {
    const auto number = _value.integer();
    // The whole number must equal the number as written, so 2.5 is refused and not rounded.
    if (!number || number != _value.number() || *number < lowest || *number > highest) {
        refuse(fmt::format("must be a whole number from {} to {}", lowest, highest));
    }
    return *number;
}

int Setting::oneOf(std::span<const NamedNumber> names) const {
    std::vector<std::string_view> choices;
    for (const auto& [name, number] : names) {
        if (is(name)) return number;
        choices.push_back(name);
    }
    // refuse() never returns, so no value has to follow it.
    refuse(fmt::format("must be one of {}", fmt::join(choices, ", ")));
}

core::Seconds Setting::duration() const {
    const std::string text = _value.textOr();
    // A text ends with one unit at most, so the other term is 0: "36h" gives 36 * 3600 = 129600. A
    // text without a valid count ends as 0, just like "0d", and is refused.
    const core::Seconds length =
        countOf(text, "h").value_or(0) * core::kHour + countOf(text, "d").value_or(0) * core::kDay;
    if (length == 0) refuse(R"(must be hours or days, such as "36h" or "7d")");
    return length;
}

core::Seconds Setting::moment() const {
    const std::string text = _value.textOr();
    const auto parts = core::split(text, ' ');
    const auto date = parts.size() == 1 || parts.size() == 2 ? parseDate(parts[0]) : std::nullopt;
    // Without a second part the hour is 0; with one it must lie from 0h to 23h, since 24h would be
    // the next day.
    const auto hour = parts.size() == 2 ? countOf(parts[1], "h") : 0;
    if (!date || !hour || *hour * core::kHour >= core::kDay) {
        refuse(R"(must be a date, such as "2024-01-31" or "2024-01-31 18h")");
    }
    return *date + *hour * core::kHour;
}

std::filesystem::path Setting::path() const {
    // An absolute path in the setting replaces the folder, as the operator / of paths does.
    return (_file.parent_path() / text()).lexically_normal();
}

void Setting::refuse(std::string_view problem) const {
    throw SettingsError(fmt::format("{}: \"{}\" {}", _file.string(), _place, problem));
}

}  // namespace server
