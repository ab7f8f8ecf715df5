#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/json.h"

namespace server {

/// Says in one line what is wrong with a settings file, and where.
struct SettingsError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A word of the settings file and the number that it stands for.
struct NamedNumber {
    std::string_view name;
    int number;
};

/// One value of a settings file, read strictly: what is missing or out of range throws a SettingsError.
class Setting {
public:
    /// The whole file, which must hold an object.
    static Setting load(const std::filesystem::path& file);

    bool exists() const { return _value.exists(); }
    bool is(std::string_view word) const { return _value.text() == word; }

    Setting operator[](std::string_view key) const;
    /// Refuses anything but an object that has no other keys than these.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    /// The items of a list, each through `read`; none when the list is missing.
    template <class Read>
    auto list(Read read) const {
        std::vector<std::invoke_result_t<Read, const Setting&>> values;
        for (const Setting& item : items()) values.push_back(read(item));
        return values;
    }
    std::vector<std::pair<std::string, Setting>> members() const;

    /// Never empty.
    std::string text() const;
    /// A text that answers carry: one longer than core::kLongestServedText is refused.
    std::string servedText() const;
    bool boolean() const;
    int integer(int lowest, int highest) const;
    int oneOf(std::span<const NamedNumber> names) const;
    /// Hours or days, as in "36h" and "7d".
    core::Seconds duration() const;
    /// A UTC date with an optional hour, as in "2024-01-31" and "2024-01-31 18h".
    core::Seconds moment() const;
    /// Counted from the folder of the settings file.
    std::filesystem::path path() const;

    [[noreturn]] void refuse(std::string_view problem) const;

private:
    Setting(core::JsonReader value, std::filesystem::path file, std::string place)
        : _value(std::move(value)), _file(std::move(file)), _place(std::move(place)) {}

    std::vector<Setting> items() const;

    core::JsonReader _value;
    std::filesystem::path _file;
    std::string _place;
};

}  // namespace server
