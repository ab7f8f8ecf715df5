// What others see of a player: the card, and the best score of each level.

#include <set>

#include "core/server_answers.h"
#include "core/server_limits.h"
#include "core/text.h"
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

/// Twice what a game writes at the most: a member of ten digits for each level, and `curLevel`.
constexpr std::size_t kLongestScoreRecord = 16 << 10;
constexpr int kDefaultIcon = 1;
/// The game's own, and itself.
constexpr std::size_t kMostScoredPlayers = core::kMostFriends + 1;
/// Records read in one turn at the database: about a millisecond of it.
constexpr std::size_t kScoresATurn = 32;

/// A level's best score or `curLevel`, as a game writes them: a whole number within the bounds.
bool isWhole(const core::JsonReader& value, std::int64_t lowest, std::int64_t highest) {
    const auto number = value.int64();
    return value.isNumber() && number && static_cast<double>(*number) == value.number() && *number >= lowest &&
           *number <= highest;
}

/// What a game writes: {"curLevel": n, "1": score, ...}, with no other member, so that what others load of it is
/// no larger than a game's own.
core::Json scoreRecordOf(const core::JsonReader& posted) {
    constexpr std::size_t kMostMembers = core::kLastScoredLevel + 1;
    if (posted.size() > kMostMembers) Fields::refuse("scores", "holds more levels than there are");
    auto record = core::Json::object();
    for (const auto& [key, value] : posted.members(kMostMembers)) {
        const auto level = core::parseInteger(key);
        const bool isLevel = level && *level >= 1 && *level <= core::kLastScoredLevel && std::to_string(*level) == key;
        const bool isSound = key == "curLevel" ? isWhole(value, 1, core::kLastScoredLevel)
                                               : isLevel && isWhole(value, 0, Fields::kLargestCount);
        if (!isSound) Fields::refuse("scores", "must hold a whole score for each level and curLevel");
        record.add(key, *value.int64());
    }
    return record;
}

}  // namespace

std::string saveProfile(Call& call) {
    const std::string& name = call.fields.text("name", core::kLongestName);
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
    const std::string record = scoreRecordOf(call.fields.object("scores", kLongestScoreRecord)).dump();
    const PlayerKey player = enrolPlayer(call.db(), userid);
    call.db().change("INSERT INTO level_scores VALUES (?1, ?2) ON CONFLICT DO UPDATE SET record = ?2", player, record);
    return kDone;
}

std::string loadScores(Call& call) {
    const auto asked = call.fields.ids("facebookids", kMostScoredPlayers);
    const std::set<std::string> userids(asked.begin(), asked.end());
    // The records are long and were stored as clean JSON, so they are joined without being parsed again, into room
    // for the longest that they can be: the answer, of up to 8.7 MB, is never copied nor grown. Only that room is
    // held for it, so that a game with a few friends holds no more than their records.
    call.longestAnswer = core::answer::list(userids.size(), core::answer::kId + 1 + core::answer::scoreRecord());
    std::string answer = "{";
    answer.reserve(call.longestAnswer);
    std::size_t read = 0;
    for (const std::string& userid : userids) {
        // A read of all the game's friends holds the database some 20 to 60 ms: it lets others have it between
        // pieces of about a millisecond, each as it stood at its turn.
        if (read++ % kScoresATurn == 0) call.commit();
        auto row =
            call.db().query("SELECT record FROM players JOIN level_scores ON player = id WHERE userid = ?", userid);
        if (!row.next()) continue;
        answer.append(answer.size() == 1 ? "" : ",").append(core::Json(userid).dump()).append(":").append(row.text(0));
    }
    return answer.append("}");
}

}  // namespace server
