/*
 * Parses JSON into one shared, unchanging document and hands out readers that point into it. The
 * parse goes through a handler that limits nesting, and a failure leaves the reader absent. Each
 * step down, by key, index or listing, goes through child, which turns null into an absent reader,
 * so a chain of lookups needs no checks between its steps. The number getters build on each other:
 * count narrows integer, integer narrows int64, and int64 falls back on number.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/json.h"
#include "core/text.h"

namespace core {
namespace {

/// Writing a value out recurses, so deeper documents are refused.
constexpr int kMaxDepth = 64;

/// Builds the document as the parser reads it, and stops the parse at the first list or object that nests past
/// `kMaxDepth`, so that a deep text costs no more than its first levels. The parser itself keeps its levels on the
/// heap, never on the stack.
class BoundedDocument : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    // Without exceptions, a syntax error is recorded in the builder and ends the parse, for
    // parse() to read afterwards.
    explicit BoundedDocument(nlohmann::json& document) : json_sax_dom_parser(document, /*allow_exceptions_=*/false) {}

    // The parser is a template over its handler, so these functions hide the base's without being
    // virtual. enter() must come first: its false stops the parse before the base adds the level.
    bool start_object(std::size_t length) { return enter() && json_sax_dom_parser::start_object(length); }
    bool start_array(std::size_t length) { return enter() && json_sax_dom_parser::start_array(length); }
    // Leaving a level gives it back, so siblings do not add up: [[], []] reaches depth 2, not 3.
    bool end_object() {
        --_depth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --_depth;
        return json_sax_dom_parser::end_array();
    }

private:
    bool enter() { return ++_depth <= kMaxDepth; }

    int _depth = 0;
};

std::optional<std::int64_t> wholeInt64(std::optional<double> number) {
    // 2^63 itself does not fit, while -2^63 does, hence the uneven bounds. They also refuse
    // infinities, and NaN fails the last test because it never equals itself. 3.0 passes as 3; 3.5
    // is absent.
    if (!number || *number < -0x1p63 || *number >= 0x1p63 || std::trunc(*number) != *number) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

}  // namespace

JsonReader JsonReader::parse(std::string_view text) {
    auto document = std::make_shared<nlohmann::json>();
    BoundedDocument builder(*document);
    const bool isRead =
        nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true);
    JsonReader reader;
    // A nesting refusal shows only in isRead, as it is no syntax error. Strict parsing also
    // refuses anything that follows the document.
    if (isRead && !builder.is_errored() && !document->is_null()) reader._value = std::move(document);
    return reader;
}

JsonReader JsonReader::child(const nlohmann::json& value) const {
    JsonReader reader;
    // The new pointer shares ownership of the whole document but points at the nested value. That
    // holds only because the document is never changed once parsed.
    if (!value.is_null()) reader._value = {_value, &value};
    return reader;
}

bool JsonReader::isObject() const {
    return _value && _value->is_object();
}
bool JsonReader::isList() const {
    return _value && _value->is_array();
}
bool JsonReader::isNumber() const {
    return _value && _value->is_number();
}
bool JsonReader::isText() const {
    return _value && _value->is_string();
}

JsonReader JsonReader::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const auto member = _value->find(key);
    return member == _value->end() ? JsonReader{} : child(*member);
}

JsonReader JsonReader::at(std::size_t index) const {
    // The library does not check the index on a const list, so the size is compared first.
    return isList() && index < _value->size() ? child((*_value)[index]) : JsonReader{};
}

std::vector<JsonReader> JsonReader::items(std::size_t most) const {
    std::vector<JsonReader> found;
    if (!isList()) return found;
    // The smaller of the two, so that a generous bound reserves no more than the list holds.
    found.reserve(std::min(most, _value->size()));
    for (const auto& item : *_value) {
        if (found.size() == most) break;
        found.push_back(child(item));
    }
    return found;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members(std::size_t most) const {
    std::vector<std::pair<std::string, JsonReader>> found;
    if (!isObject()) return found;
    for (const auto& [key, value] : _value->items()) {
        if (found.size() == most) break;
        // A null member keeps its place in the result and counts towards the bound, with an absent
        // reader as its value.
        found.emplace_back(key, child(value));
    }
    return found;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members(
    std::size_t most, const std::function<bool(const std::string& key, const JsonReader& value)>& accept) const {
    std::vector<std::pair<std::string, JsonReader>> found;
    if (!isObject()) return found;
    for (const auto& [key, value] : _value->items()) {
        if (found.size() == most) break;
        // Refused members are still visited, so accept may run on far more than `most` of them.
        // With a bound of 2 and the first of three refused, the other two are returned.
        if (JsonReader member = child(value); accept(key, member)) found.emplace_back(key, std::move(member));
    }
    return found;
}

std::size_t JsonReader::size() const {
    return isList() || isObject() ? _value->size() : 0;
}

std::optional<double> JsonReader::number() const {
    if (isNumber()) return _value->get<double>();
    if (isText()) return parseNumber(_value->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::int64_t> JsonReader::int64() const {
    // Whole numbers must not pass through a double, which would round long ids.
    if (isText()) {
        // As a double, 9007199254740993 would become 9007199254740992. A text that parseInteger
        // refuses goes on to the last line, which reads it as a number.
        if (const auto whole = parseInteger(_value->get_ref<const std::string&>())) return whole;
    } else if (isNumber() && _value->is_number_integer()) {
        // The parser stores whole numbers from 0 up as unsigned. One past the signed range, such
        // as 9223372036854775808, would turn negative in the conversion, so it is absent instead.
        const bool fits = !_value->is_number_unsigned() || std::in_range<std::int64_t>(_value->get<std::uint64_t>());
        return fits ? std::optional(_value->get<std::int64_t>()) : std::nullopt;
    }
    // A number written as 1e3 is stored as a double and comes out here as 1000.
    return wholeInt64(number());
}

std::optional<int> JsonReader::integer() const {
    const auto wide = int64();
    // Checked before the cast, so that 3000000000 is absent and not a wrapped negative where int
    // has 32 bits.
    if (!wide || !std::in_range<int>(*wide)) return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<int> JsonReader::count() const {
    const auto whole = integer();
    return whole && *whole >= 0 ? whole : std::nullopt;
}

std::optional<std::string> JsonReader::text() const {
    if (isText()) return _value->get<std::string>();
    if (isNumber()) return _value->is_number_float() ? Json(_value->get<double>()).dump() : _value->dump();
    return std::nullopt;
}

std::optional<bool> JsonReader::boolean() const {
    // Stricter than the numbers: neither the text "true" nor 1 counts as a boolean.
    if (!_value || !_value->is_boolean()) return std::nullopt;
    return _value->get<bool>();
}

std::string JsonReader::dump() const {
    return _value ? _value->dump() : "null";
}

}  // namespace core
