/*
 * Builds JSON directly as text: each value holds its finished JSON, so nesting one in another is a
 * plain append. Objects and lists stay closed after every step, and adding a member first takes
 * the closing bracket off again.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/json.h"

namespace core {
namespace {

bool needsNoEscape(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

// Printable ASCII without quotes or backslashes is copied as it is. The library escapes the rest,
// and writes a replacement character for invalid UTF-8 where it would otherwise throw.
void appendQuoted(std::string& out, std::string_view text) {
    if (std::ranges::all_of(text, needsNoEscape)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace

Json::Json(bool value) : _text(value ? "true" : "false") {}

Json::Json(double value) {
    if (std::isfinite(value)) _text = fmt::format("{}", value);
}

Json::Json(std::string_view value) : _text() {
    appendQuoted(_text, value);
}

Json Json::object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json result;
    result._text = "{}";
    for (const auto& [key, value] : members) result.add(key, value);
    return result;
}

Json Json::list(std::initializer_list<Json> items) {
    Json result;
    result._text = "[]";
    for (const Json& item : items) result.push(item);
    return result;
}

// Keys are not compared, so adding one twice writes it twice.
Json& Json::add(std::string_view key, const Json& value) {
    reopen('}');
    appendQuoted(_text, key);
    _text.append(1, ':').append(value._text).append(1, '}');
    return *this;
}

Json& Json::push(const Json& item) {
    reopen(']');
    _text.append(item._text).append(1, ']');
    return *this;
}

void Json::reopen([[maybe_unused]] char closing) {
    assert(_text.back() == closing);
    _text.pop_back();
    // "{}" is now "{", of size 1, and takes no comma; `{"a":1}` is longer and needs one.
    if (_text.size() > 1) _text += ',';
}

}  // namespace core
