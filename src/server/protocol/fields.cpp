/*
 * Turns a form or a JSON object into one map from field names to plain text, and checks what a
 * field means once it is asked for. Both readers fill the same map, so the getters work alike for
 * either kind of body. The typed getters take their value through text(), which settles that the
 * field is there, and bad input ends in a thrown Refusal.
 */
#include "server/protocol/fields.h"

#include <fmt/core.h>

#include <charconv>

#include "core/text.h"
#include "server/protocol/messages.h"

namespace server {
namespace {

char decodeByte(std::string_view digits) {
    unsigned char byte = 0;
    // from_chars stops at the first character that is no hex digit, so "4g" leaves its end
    // unreached; the size check catches an escape cut off by the end of the text.
    if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) {
        throw Refusal(Status::badRequest, "the form holds a broken escape");
    }
    return static_cast<char>(byte);
}

std::string unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            // With "%" as the last character, at + 1 equals the size, for which substr gives an
            // empty view instead of throwing.
            plain += decodeByte(text.substr(at + 1, 2));
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

}  // namespace

Fields Fields::fromForm(std::string_view body) {
    Fields fields;
    // Split before unescaping, so that "%26" and "%3D" stay data: "a=1%262" gives "1&2". A pair
    // without "=" is passed over, and of a repeated name the last value stays.
    for (const std::string_view pair : core::split(body, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals != pair.npos) fields._values[unescape(pair.substr(0, equals))] = unescape(pair.substr(equals + 1));
    }
    return fields;
}

/// No endpoint reads more than a dozen fields, so a body that names more is no game's, and the rest are passed over.
constexpr std::size_t kMostFields = 64;

Fields Fields::fromJson(const core::JsonReader& object) {
    if (!object.isObject()) throw Refusal(Status::badRequest, "a JSON object was expected");
    Fields fields;
    for (const auto& [name, value] : object.members(kMostFields)) {
        if (value.exists()) fields._values[name] = value.isText() ? value.textOr() : value.dump();
    }
    return fields;
}

// The reference points into the map, so it holds only as long as these Fields do.
const std::string& Fields::text(std::string_view name, std::size_t longest) const {
    const auto found = _values.find(name);
    if (found == _values.end()) refuse(name, "is missing");
    if (found->second.size() > longest) refuse(name, "is too long");
    return found->second;
}

std::int64_t Fields::integer(std::string_view name, std::int64_t lowest, std::int64_t highest) const {
    const auto number = core::parseInteger(text(name));
    if (!number || *number < lowest || *number > highest) {
        refuse(name, fmt::format("must be a whole number from {} to {}", lowest, highest));
    }
    return *number;
}

const std::string& Fields::id(std::string_view name) const {
    if (!core::isSendableId(text(name))) refuse(name, "must be an id");
    return text(name);
}

std::vector<std::string> Fields::ids(std::string_view name, std::size_t most) const {
    std::vector<std::string> ids;
    for (const core::JsonReader& item : list(name, most)) {
        if (!core::isSendableId(ids.emplace_back(item.textOr()))) refuse(name, "must be a list of ids");
    }
    return ids;
}

std::vector<core::JsonReader> Fields::list(std::string_view name, std::size_t most) const {
    if (text(name) == "{}") return {};
    const auto list = core::JsonReader::parse(text(name));
    if (!list.isList()) refuse(name, "must be a JSON list");
    // Refused before the items are taken, so a list that is too long is not cut short unnoticed.
    if (list.size() > most) refuse(name, "is too long");
    return list.items(most);
}

core::JsonReader Fields::object(std::string_view name, std::size_t longest) const {
    auto object = core::JsonReader::parse(text(name, longest));
    if (!object.isObject()) refuse(name, "must be a JSON object");
    return object;
}

// Never returns, which text() relies on when it goes on to use what it found.
void Fields::refuse(std::string_view name, std::string_view problem) {
    throw Refusal(Status::badRequest, fmt::format("\"{}\" {}", name, problem));
}

}  // namespace server
