#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

/// Reads what files and servers send, leniently: a number may come as text, an empty list as {}, and whatever is
/// missing or of the wrong type is absent, however deep it is asked for. Cheap to copy; keeps its document alive.
class JsonReader {
public:
    /// An absent value.
    JsonReader() = default;
    /// Absent unless `text` is JSON.
    static JsonReader parse(std::string_view text);

    /// False for what is missing and for null.
    bool exists() const { return _value != nullptr; }
    bool isObject() const;
    bool isList() const;
    bool isNumber() const;
    bool isText() const;

    JsonReader operator[](std::string_view key) const;
    /// The item of a list at `index`, counted from 0.
    JsonReader at(std::size_t index) const;
    /// The first `most` items of a list; none for anything else. A list is only ever read with a bound.
    std::vector<JsonReader> items(std::size_t most) const;
    /// The first `most` members of an object, ordered by key; none for anything else.
    std::vector<std::pair<std::string, JsonReader>> members(std::size_t most) const;
    /// The first `most` members of an object that `accept` takes: those that it refuses do not use up the bound.
    std::vector<std::pair<std::string, JsonReader>> members(
        std::size_t most, const std::function<bool(const std::string& key, const JsonReader& value)>& accept) const;
    /// How many items a list or members an object holds; 0 for anything else.
    std::size_t size() const;

    // The kinds of number. A value of another kind is absent, never rounded or clamped into this one: what a game
    // writes as a whole number has no fraction, and a count that comes out negative was never a game's.

    /// A number, or a text that spells one.
    std::optional<double> number() const;
    /// A whole number; absent when it has a fraction or does not fit.
    std::optional<std::int64_t> int64() const;
    std::optional<int> integer() const;
    /// A whole number from 0 up.
    std::optional<int> count() const;
    /// A text, or the digits of a number.
    std::optional<std::string> text() const;
    std::optional<bool> boolean() const;

    double numberOr(double fallback) const { return number().value_or(fallback); }
    std::int64_t int64Or(std::int64_t fallback) const { return int64().value_or(fallback); }
    int integerOr(int fallback) const { return integer().value_or(fallback); }
    std::string textOr(std::string_view fallback = {}) const { return text().value_or(std::string(fallback)); }
    bool booleanOr(bool fallback) const { return boolean().value_or(fallback); }

    /// The value as compact JSON; "null" when absent.
    std::string dump() const;

private:
    JsonReader child(const nlohmann::json& value) const;

    std::shared_ptr<const nlohmann::json> _value;
};

/// Writes JSON: `Json::object({{"level", 3}, {"tools", Json::listOf(tools)}}).dump()`. A value holds its finished text,
/// so it is quick to build and to compile, and can only grow at its end.
class Json {
public:
    /// null
    Json() = default;
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : _text(std::to_string(value)) {}
    /// A number that is not finite becomes null.
    Json(double value);
    /// Bytes that are not UTF-8 become U+FFFD.
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}
    Json(const JsonReader& value) : _text(value.dump()) {}

    static Json object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    static Json list(std::initializer_list<Json> items = {});
    template <class Range>
    static Json listOf(const Range& items) {
        return listOf(items, [](const auto& item) { return Json(item); });
    }
    template <class Range, class Convert>
    static Json listOf(const Range& items, Convert convert) {
        Json result = list();
        for (const auto& item : items) result.push(convert(item));
        return result;
    }

    /// Adds a member to an object that does not have it yet.
    Json& add(std::string_view key, const Json& value);
    /// Adds the member only if there is a value.
    template <class T>
    Json& add(std::string_view key, const std::optional<T>& value) {
        return value ? add(key, Json(*value)) : *this;
    }
    /// Adds an item to a list.
    Json& push(const Json& item);

    const std::string& dump() const& { return _text; }
    std::string dump() && { return std::move(_text); }

private:
    /// Takes off the closing bracket, ready for one more entry.
    void reopen(char closing);

    std::string _text = "null";
};

}  // namespace core
