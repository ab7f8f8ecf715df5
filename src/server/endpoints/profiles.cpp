// What others see of a player: the card, and the best score of each level.

#include <set>
#include "core/text.h"
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

constexpr std::size_t kLongestName = 256;
constexpr std::size_t kLongestScoreRecord = 32 << 10;
constexpr int kDefaultIcon = 1;

}  // namespace

std::string saveProfile(Call& call) {
    const std::string& name = call.fields.text("name", kLongestName);
    // An old save may hold the path of a picture, which means nothing on another device.
    const std::int64_t icon = core::parseInteger(call.fields.text("icon")).value_or(kDefaultIcon);
    const std::int64_t level = call.fields.integer("level", 1);
    const std::int64_t star = call.fields.integer("star", -1);
    const PlayerKey player = call.caller();
    call.db().change("UPDATE players SET name = ?, icon = ?, level = ?, star = ? WHERE id = ?", name, icon, level, star,
                     player);
    return kDone;
}

// The two score endpoints carry game ids in their `facebookid` fields.

std::string saveScores(Call& call) {
    const std::string& userid = call.fields.id("facebookid");
    call.requireSignature(userid, call.fields.text("scores"));
    const std::string record = call.fields.object("scores", kLongestScoreRecord).dump();
    const PlayerKey player = enrolPlayer(call.db(), userid);
    call.db().change("INSERT INTO level_scores VALUES (?1, ?2) ON CONFLICT DO UPDATE SET record = ?2", player, record);
    return kDone;
}

std::string loadScores(Call& call) {
    const auto userids = call.fields.ids("facebookids");
    // The records are long and were stored as clean JSON, so they are joined without being parsed again.
    std::string members;
    for (const std::string& userid : std::set(userids.begin(), userids.end())) {
        auto row =
            call.db().query("SELECT record FROM players JOIN level_scores ON player = id WHERE userid = ?", userid);
        if (!row.next()) continue;
        members.append(members.empty() ? "" : ",").append(core::Json(userid).dump()).append(":").append(row.text(0));
    }
    return "{" + members + "}";
}

}  // namespace server
