/*
 * Brings a database up to date by running the SQL scripts that it has not had yet, in order.
 * SQLite's user_version records how far it has come, and each script ends by raising that number.
 * The version is read, checked and raised inside one transaction, which is committed after the
 * last script.
 */
#include "server/storage/schema.h"

#include <fmt/core.h>

#include "server/storage/database.h"

namespace server {
namespace {

/// Step n leads from version n to version n + 1. Append to this list; never change a step that has shipped.
constexpr Sql kSteps[] = {R"(
    -- Everyone who has called. The name is null until a profile arrives.
    CREATE TABLE players (
        id INTEGER PRIMARY KEY, userid TEXT NOT NULL UNIQUE, name TEXT,
        icon INTEGER NOT NULL DEFAULT 1, level INTEGER NOT NULL DEFAULT 1, star INTEGER NOT NULL DEFAULT -1);
    CREATE TABLE level_scores (player INTEGER PRIMARY KEY, record TEXT NOT NULL);

    -- A friendship is two rows. `mail` is what the friend has asked of the player or sent, one bit for each kind.
    CREATE TABLE friendships (
        player INTEGER, friend INTEGER, mail INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, friend)) WITHOUT ROWID;
    CREATE TABLE applications (player INTEGER, applicant INTEGER, PRIMARY KEY (player, applicant)) WITHOUT ROWID;

    CREATE TABLE accounts (facebookid TEXT PRIMARY KEY, player INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE cloud_copies (facebookid TEXT PRIMARY KEY, level INTEGER NOT NULL, envelope TEXT NOT NULL);

    CREATE TABLE event_scores (
        period INTEGER, player INTEGER, score INTEGER NOT NULL, PRIMARY KEY (period, player)) WITHOUT ROWID;
    CREATE INDEX event_ranking ON event_scores (period, score DESC);
    CREATE TABLE contestants (
        period INTEGER, player INTEGER, team INTEGER NOT NULL, score INTEGER NOT NULL,
        PRIMARY KEY (period, player)) WITHOUT ROWID;
    CREATE TABLE team_totals (
        period INTEGER, team INTEGER, total INTEGER NOT NULL, PRIMARY KEY (period, team)) WITHOUT ROWID;

    CREATE TABLE gift_uses (code TEXT PRIMARY KEY, uses INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE offer_claims (player INTEGER, aid TEXT, PRIMARY KEY (player, aid)) WITHOUT ROWID;
    CREATE TABLE crash_reports (id INTEGER PRIMARY KEY, time INTEGER, channel TEXT, version TEXT, error TEXT);

    PRAGMA user_version = 1;
)",
                          R"(
    -- Strangers are picked among the players who have sent a profile, however many others have called.
    CREATE INDEX named_players ON players (id) WHERE name IS NOT NULL;
    PRAGMA user_version = 2;
)",
                          R"(
    -- Who took a use of a gift code and what it gave, so that the player's repeat is answered the same at no use.
    CREATE TABLE gift_takers (
        code TEXT, player INTEGER, items TEXT NOT NULL, PRIMARY KEY (code, player)) WITHOUT ROWID;
    PRAGMA user_version = 3;
)",
                          R"(
    -- When each of a player's codes was last answered with its items, counted for each player: a repeat is answered so
    -- only among the latest ones, as many as the game keeps a record of.
    ALTER TABLE gift_takers ADD COLUMN answered INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX gift_answers ON gift_takers (player, answered);
    PRAGMA user_version = 4;
)"};

}  // namespace

// A database at version 2 runs kSteps[2] and kSteps[3], and the last of them leaves it at 4. One
// that is at 4 already runs no script.
void upgradeSchema(Database& database) {
    Transaction transaction(database);
    // SQLite gives a new database a user_version of 0, so an empty one starts at the first script.
    const std::int64_t found = database.integer("PRAGMA user_version").value_or(0);
    // The version serves as an index into the list, so it must lie between 0 and the list's
    // length. With four steps, 4 passes as current, while 5 or -1 throws before a script has run.
    if (found < 0 || found > std::ssize(kSteps)) {
        throw DatabaseError(
            fmt::format("its schema has version {}, and this server knows {}", found, std::size(kSteps)));
    }
    for (auto step = found; step < std::ssize(kSteps); ++step) database.runScript(kSteps[step]);
    // An exception from a script leaves before this line, so a schema upgraded half way is not
    // committed.
    transaction.commit();
}

}  // namespace server
