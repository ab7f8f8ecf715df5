/*
 * Reads JSON text into a settings object that starts from the defaults, so absent keys keep
 * theirs. Each member's name is looked up in a table that binds it to a string field, and assign()
 * checks the value before storing it. The first bad value ends the parse with an error instead of
 * a partly filled result. The one boolean setting is handled outside the table.
 */
#include "frame/config/app_config.h"

#include <algorithm>

#include "core/json.h"
#include "core/log.h"
#include "platform/http/url.h"

namespace frame {
namespace {

// A text may be empty, a required one may not, and an address is either empty or a web URL.
enum class Kind { text, required, address };

struct Key {
    std::string_view name;
    std::string AppConfig::*member;
    Kind kind = Kind::text;
};

// A new string setting needs its field in AppConfig and a row here; without the row, parse()
// treats its name as unknown.
constexpr Key kKeys[] = {
    {"cipherKey", &AppConfig::cipherKey, Kind::required},
    {"saltDefault", &AppConfig::saltDefault},
    {"saltWord", &AppConfig::saltWord},
    {"verifyKey", &AppConfig::verifyKey},
    {"patchPublicKey", &AppConfig::patchPublicKey},
    {"gameHost", &AppConfig::gameHost, Kind::address},
    {"updateHost", &AppConfig::updateHost, Kind::address},
    {"downloadHost", &AppConfig::downloadHost, Kind::address},
    {"offerHost", &AppConfig::offerHost, Kind::address},
    {"facebookObjectId", &AppConfig::facebookObjectId},
    {"storeLink", &AppConfig::storeLink},
    {"sharePicture", &AppConfig::sharePicture},
    {"inviteLink", &AppConfig::inviteLink},
    {"invitePicture", &AppConfig::invitePicture},
};

core::Result<> assign(AppConfig& config, const Key& key, const core::JsonReader& value) {
    const auto refusal = [&key](std::string_view rule) {
        // Gives messages such as: "gameHost" must be an http or https address.
        return core::Error{fmt::format("\"{}\" {}", key.name, rule)};
    };
    if (!value.isText()) return refusal("must be a text");
    const std::string text = value.textOr();
    if (key.kind == Kind::required && text.empty()) return refusal("must not be empty");
    // Empty passes, since an empty host has a meaning of its own.
    if (key.kind == Kind::address && !text.empty() && !platform::isWebUrl(text)) {
        return refusal("must be an http or https address");
    }
    config.*key.member = text;
    return {};
}

}  // namespace

core::Result<AppConfig> AppConfig::parse(std::string_view json) {
    const auto document = core::JsonReader::parse(json);
    if (!document.isObject()) return core::Error{"not a JSON object"};
    AppConfig config;
    // One more than the keys and drawAds: of that many names one is unknown, and refused.
    for (const auto& [name, value] : document.members(std::size(kKeys) + 2)) {
        const auto key = std::ranges::find(kKeys, name, &Key::name);
        if (name == "drawAds") {
            if (!value.boolean()) return core::Error{"\"drawAds\" must be true or false"};
            config.drawAds = *value.boolean();
        } else if (key == std::end(kKeys)) {
            core::log("unknown setting \"{}\"", name);
        } else if (const auto assigned = assign(config, *key, value); !assigned) {
            return assigned.error();
        }
    }
    return config;
}

void AppConfig::useServer(std::string_view baseAddress) {
    // Assigned from right to left, replacing hosts that a settings file gave.
    gameHost = updateHost = downloadHost = offerHost = baseAddress;
}

}  // namespace frame
