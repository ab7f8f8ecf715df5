// How friendships begin and end. Ids that name nobody are passed over.

#include "core/server_limits.h"
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

using core::Json;

/// How many of the players who have sent a profile are looked at from one key on: enough for a set of strangers
/// unless nearly all of them are friends already or applied to, and few enough that a set costs the same however
/// many players there are.
constexpr int kMostCandidates = 64;

/// Adds players from the keys `first` to `last` whom `player` could apply to, until there are enough.
void addStrangers(Database& db, PlayerKey player, PlayerKey first, PlayerKey last, std::vector<Json>& cards) {
    auto row = db.query(R"(
        SELECT userid, name, icon, level, star FROM players
        WHERE id IN (SELECT id FROM players WHERE name IS NOT NULL AND id BETWEEN ?2 AND ?3 ORDER BY id LIMIT ?4)
            AND id != ?1
            AND NOT EXISTS (SELECT 1 FROM friendships WHERE player = ?1 AND friend = id)
            AND NOT EXISTS (SELECT 1 FROM applications WHERE player = id AND applicant = ?1)
        ORDER BY id)",
                        player, first, last, kMostCandidates);
    while (std::ssize(cards) < core::kMostStrangers && row.next()) cards.push_back(cardOf(row));
}

bool removeApplication(Database& db, PlayerKey player, PlayerKey applicant) {
    return db.change("DELETE FROM applications WHERE player = ? AND applicant = ?", player, applicant);
}

}  // namespace

// Walks round the players from a random one, and looks at no more than a few.
std::string loadStrangers(Call& call) {
    const PlayerKey player = call.caller();
    const PlayerKey last = call.db().integer("SELECT max(id) FROM players").value();
    const auto start = static_cast<PlayerKey>(call.random().index(last)) + 1;
    std::vector<Json> cards;
    addStrangers(call.db(), player, start, last, cards);
    addStrangers(call.db(), player, 1, start - 1, cards);
    return Json::listOf(cards).dump();
}

std::string applyForFriends(Call& call) {
    const PlayerKey player = call.caller();
    for (const PlayerKey other : call.others()) {
        if (other == player || areFriends(call.db(), player, other)) continue;
        call.db().change("INSERT OR IGNORE INTO applications (player, applicant) VALUES (?, ?)", other, player);
    }
    return kDone;
}

std::string loadApplications(Call& call) {
    const PlayerKey player = call.caller();
    auto cards = Json::list();
    auto row = call.db().query(R"(
        SELECT userid, name, icon, level, star FROM applications JOIN players ON id = applicant
        WHERE player = ? LIMIT ?)",
                               player, core::kMostApplicants);
    while (row.next()) cards.push(cardOf(row));
    return cards.dump();
}

std::string agreeToFriends(Call& call) {
    const auto userids = call.fields.ids("fuids");
    const PlayerKey player = call.caller();
    Database& db = call.db();
    const auto agreeTo = [&](PlayerKey other) {
        if (!removeApplication(db, player, other)) return areFriends(db, player, other);
        return befriend(db, player, other, call.settings.friendLimit);
    };
    auto succeeded = Json::list();
    auto failed = Json::list();
    for (const std::string& userid : userids) {
        const auto other = findPlayer(db, userid);
        (other && agreeTo(*other) ? succeeded : failed).push(userid);
    }
    return Json::object({{"success", succeeded}, {"fail", failed}}).dump();
}

std::string refuseFriends(Call& call) {
    const PlayerKey player = call.caller();
    for (const PlayerKey other : call.others()) removeApplication(call.db(), player, other);
    return kDone;
}

std::string deleteFriends(Call& call) {
    const PlayerKey player = call.caller();
    for (const PlayerKey other : call.others()) {
        call.db().change("DELETE FROM friendships WHERE (player = ?1 AND friend = ?2) OR (player = ?2 AND friend = ?1)",
                         player, other);
    }
    return kDone;
}

}  // namespace server
