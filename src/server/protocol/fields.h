#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/json.h"

namespace server {

/// The fields of a post. Asking for one that is missing or malformed throws a Refusal that names it.
class Fields {
public:
    static constexpr std::int64_t kLargestCount = std::numeric_limits<int>::max();
    /// Far more items than a game sends in any list but that of its Facebook friends.
    static constexpr std::size_t kLongestList = 5000;

    static Fields fromForm(std::string_view body);
    /// The members of a JSON object. A list or an object becomes its JSON text, as it would travel in a form.
    static Fields fromJson(const core::JsonReader& object);

    const std::string& text(std::string_view name, std::size_t longest = std::string::npos) const;
    /// Whether the post has the field at all, for one that older games do not send.
    bool has(std::string_view name) const { return _values.contains(name); }
    std::int64_t integer(std::string_view name, std::int64_t lowest = 0, std::int64_t highest = kLargestCount) const;
    /// A game id or a Facebook id.
    const std::string& id(std::string_view name) const;
    std::vector<std::string> ids(std::string_view name, std::size_t most = kLongestList) const;
    /// The items of a JSON list, which games write as "{}" when it is empty. One of more than `most` is refused.
    std::vector<core::JsonReader> list(std::string_view name, std::size_t most = kLongestList) const;
    core::JsonReader object(std::string_view name, std::size_t longest = std::string::npos) const;

    [[noreturn]] static void refuse(std::string_view name, std::string_view problem);

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace server
