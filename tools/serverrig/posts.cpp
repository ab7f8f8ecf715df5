/*
 * Builds signed form posts as plain values and sends nothing. The public methods choose the
 * endpoint and fields, and `form` encodes them all in one way. Signatures are made with the same
 * settings that name the game, so a server with other settings may judge them differently.
 */
#include "serverrig/posts.h"

#include <fmt/core.h>

#include <cctype>

#include "core/codecs.h"
#include "core/json.h"
#include "server/protocol/signature.h"

namespace serverrig {

using std::to_string;

// Escapes every byte of a value that is not a letter or digit, so "a b" becomes "a%20b" and a
// character of several bytes becomes several escapes. Field names and the game go in unescaped and
// must need none.
Post Posts::form(std::string_view endpoint, const Form& fields) const {
    std::string body = "game=" + _settings.game;
    for (const auto& [name, value] : fields) {
        body.append("&").append(name).append("=");
        for (const char& byte : value) {
            // The cast matters: isalnum is undefined for a negative char, which bytes above 127
            // may be.
            if (std::isalnum(static_cast<unsigned char>(byte)))
                body += byte;
            else
                body.append("%").append(core::toHex({&byte, 1}));
        }
    }
    return {fmt::format("/commonserver/service/{}", endpoint), std::move(body)};
}

Post Posts::toOthers(std::string_view endpoint, const std::string& userid, const Ids& others) const {
    // An empty list is sent as an empty object, "{}", not as "[]".
    return form(endpoint, {{"userid", userid}, {"fuids", others.empty() ? "{}" : core::Json::listOf(others).dump()}});
}

Post Posts::profile(const std::string& userid, const std::string& name, int level) const {
    return form("saveprofile.php",
                {{"userid", userid}, {"name", name}, {"level", to_string(level)}, {"icon", "3"}, {"star", "7"}});
}

Post Posts::scores(const std::string& userid, const std::string& record) const {
    return form("savescore.php",
                {{"facebookid", userid}, {"scores", record}, {"verify", sign(_settings, userid, record)}});
}

Post Posts::cloudCopy(const std::string& account, std::string_view save) const {
    // Two checks are nested: the digest covers the save alone, and the signature covers the whole
    // envelope, so it must be made from the very string that is sent.
    const std::string envelope = core::Json::object({{"userData", save}, {"md5Digest", core::md5(save)}}).dump();
    return form(
        "savedata.php",
        {{"facebookid", account}, {"data", envelope}, {"level", "1"}, {"verify", sign(_settings, account, envelope)}});
}

Post Posts::eventScore(const std::string& userid, std::int64_t period, int score) const {
    return form("festivalscore.php", scoreFields(userid, period, score));
}

Post Posts::contestScore(const std::string& userid, std::int64_t period, int score, int team) const {
    Form fields = scoreFields(userid, period, score);
    // Added after signing, so the signature does not cover the team.
    fields.emplace_back("type", to_string(team));
    return form("jolvyactivityscore.php", fields);
}

// The period travels in the field `level`. Period 12 with score 3400 is signed as "12#3400".
Form Posts::scoreFields(const std::string& userid, std::int64_t period, int score) const {
    return {{"userid", userid},
            {"level", to_string(period)},
            {"score", to_string(score)},
            {"verify", sign(_settings, userid, fmt::format("{}#{}", period, score))}};
}

}  // namespace serverrig
