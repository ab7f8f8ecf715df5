/*
 * Looks up, adds and links players through the Database passed in, and keeps no state of its own.
 * A userid from outside becomes a row key here, and the friendship calls work on keys alone. A
 * lookup of several userids skips the unknown ones, so its result can be shorter than the list
 * given.
 */
#include "server/storage/players.h"

namespace server {

std::optional<PlayerKey> findPlayer(Database& db, std::string_view userid) {
    return db.integer("SELECT id FROM players WHERE userid = ?", userid);
}

std::vector<PlayerKey> findPlayers(Database& db, std::span<const std::string> userids) {
    std::vector<PlayerKey> players;
    for (const std::string& userid : userids) {
        if (const auto player = findPlayer(db, userid)) players.push_back(*player);
    }
    return players;
}

PlayerKey enrolPlayer(Database& db, std::string_view userid) {
    // A known userid returns here, so the insert below does not meet the unique column with a
    // duplicate.
    if (const auto known = findPlayer(db, userid)) return *known;
    db.change("INSERT INTO players (userid) VALUES (?)", userid);
    return findPlayer(db, userid).value();
}

core::Json cardOf(const Rows& row) {
    return core::Json::object({{"userid", row.text(0)},
                               {"name", row.text(1)},
                               {"icon", row.integer(2)},
                               {"level", row.integer(3)},
                               {"star", row.integer(4)}});
}

bool areFriends(Database& db, PlayerKey one, PlayerKey other) {
    return db.integer("SELECT 1 FROM friendships WHERE player = ? AND friend = ?", one, other).has_value();
}

bool befriend(Database& db, PlayerKey one, PlayerKey other, int limit) {
    // Asked before the limits, so two who are friends already get true even when one of them is
    // full.
    if (areFriends(db, one, other)) return true;
    const auto isFull = [&](PlayerKey player) {
        return db.integer("SELECT count(*) FROM friendships WHERE player = ?", player) >= limit;
    };
    if (one == other || isFull(one) || isFull(other)) return false;
    // Both directions are stored, so areFriends finds the pair from either side by one row.
    db.change("INSERT INTO friendships (player, friend) VALUES (?1, ?2), (?2, ?1)", one, other);
    db.change("DELETE FROM applications WHERE (player = ?1 AND applicant = ?2) OR (player = ?2 AND applicant = ?1)",
              one, other);
    return true;
}

}  // namespace server
