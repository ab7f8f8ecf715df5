// The timed events' scores. Games upload running totals, of which the highest is kept: a late or repeated upload
// changes nothing.

#include <fmt/core.h>
#include <utility>
#include "core/numbers.h"
#include "core/server_limits.h"
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

using core::Json;

/// A score that was earned as the window closed still counts for this long.
constexpr core::Seconds kGrace = 10 * core::kMinute;
/// The game shows and pays all ranks behind this one alike, so counting stops there.
constexpr int kLastCountedRank = 1000;
// Sent with a score of 0 for a player who has none stored, which tells that apart from a stored 0.
constexpr int kNoRank = -1;
constexpr int kCats = 1;
constexpr int kDogs = 2;

constexpr int kAccepted = 0;
constexpr int kPeriodOver = 1;

// The field `level` carries the period's id. The bounds make sure that the value fits a `PeriodId`
// when it is returned.
PeriodId periodOf(const Call& call) {
    return call.fields.integer("level", 0, std::numeric_limits<PeriodId>::max());
}

// The signature covers the period and the score as one text, such as "12#3400", under the id in
// `userid`. That is the field `caller` reads, so the score is stored for the player it was signed
// for. Nothing here uses the database.
std::int64_t signedScore(const Call& call) {
    const std::int64_t score = call.fields.integer("score");
    call.requireSignature(call.fields.id("userid"), fmt::format("{}#{}", periodOf(call), score));
    return score;
}

/// Once prizes are being paid, the standings must not move.
bool isOver(const Call& call, PeriodId period) {
    // Asking the calendar as of ten minutes ago lets a window that closed at 12:00 still take
    // scores at 12:09, since at 11:59 it had not ended.
    return call.settings.calendar.lastEnded(ActivityKind{kindOf(period)}, call.now - kGrace) == period;
}

std::optional<std::int64_t> scoreOf(Database& db, PeriodId period, PlayerKey player) {
    return db.integer("SELECT score FROM event_scores WHERE period = ? AND player = ?", period, player);
}

/// Equal scores share a rank.
Json standingOf(Database& db, PeriodId period, std::optional<std::int64_t> score) {
    if (!score) return Json::object({{"score", 0}, {"rank", kNoRank}});
    // The rank is one more than the number of higher scores: among 90, 90 and 70, both 90s are
    // first and the 70 is third. The inner limit ends the count at 1000, so no rank is above 1001.
    const auto ahead =
        db.integer("SELECT count(*) FROM (SELECT 1 FROM event_scores WHERE period = ? AND score > ? LIMIT ?)", period,
                   *score, kLastCountedRank);
    return Json::object({{"score", *score}, {"rank", ahead.value() + 1}});
}

Json listLeaders(Database& db, PeriodId period) {
    auto row = db.query(R"(
        SELECT userid, name, icon, level, star, score FROM event_scores JOIN players ON id = player
        WHERE period = ? ORDER BY score DESC LIMIT ?)",
                        period, core::kMostLeaders);
    auto leaders = Json::list();
    std::optional<std::int64_t> previous;
    for (int place = 1, rank = 1; row.next(); ++place) {
        const std::int64_t score = row.integer(kCardColumns);
        // `previous` takes the new score and gives back the one before. The rank moves up to the
        // place only when they differ, so 90, 90, 70 get 1, 1, 3, as `standingOf` would rank them.
        // The first row differs from the empty optional.
        if (std::exchange(previous, score) != score) rank = place;
        leaders.push(cardOf(row).add("score", score).add("rank", rank));
    }
    return leaders;
}

Json listScores(Database& db, PeriodId period, const std::vector<std::string>& userids) {
    auto scores = Json::list();
    for (const std::string& userid : userids) {
        const auto player = findPlayer(db, userid);
        // Ids that name nobody and players without a score in this period are left out, not listed
        // with 0.
        const auto score = player ? scoreOf(db, period, *player) : std::nullopt;
        if (score) scores.push(Json::object({{"userid", userid}, {"score", *score}}));
    }
    return scores;
}

/// A player stays in the team of the first upload, since the signature does not cover the team.
void addToTeam(Database& db, PeriodId period, PlayerKey player, std::int64_t team, std::int64_t score) {
    std::int64_t before = 0;
    if (auto row = db.query("SELECT team, score FROM contestants WHERE period = ? AND player = ?", period, player);
        row.next()) {
        // The stored team replaces the posted one, so the total below grows for the team that the
        // player already belongs to.
        team = row.integer(0);
        before = row.integer(1);
    }
    // A first upload of 0 also ends here, so it stores no row and does not yet tie the player to a
    // team.
    if (score <= before) return;
    db.change("INSERT INTO contestants VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET score = ?4", period, player,
              team, score);
    // Only the gain is added: uploads of 500 and then 800 add 500 and 300, so the total holds each
    // player's best once. This relies on the contestant's row and the total changing in the same
    // transaction.
    db.change("INSERT INTO team_totals VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET total = total + ?3", period, team,
              score - before);
}

}  // namespace

std::string saveEventScore(Call& call) {
    // The signature and the period are checked before `caller` begins the transaction, so an
    // upload that is turned away here takes no turn at the database.
    const std::int64_t score = signedScore(call);
    const PeriodId period = periodOf(call);
    if (isOver(call, period)) return Json::object({{"errorcode", kPeriodOver}}).dump();
    const PlayerKey player = call.caller();
    Database& db = call.db();
    db.change("INSERT INTO event_scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)", period,
              player, score);
    // The score is read back because the stored best may be higher than the one just uploaded, and
    // the standing is that of the best.
    return standingOf(db, period, scoreOf(db, period, player)).add("errorcode", kAccepted).dump();
}

std::string loadRanking(Call& call) {
    const PeriodId period = periodOf(call);
    const auto friends = call.fields.ids("fuids");
    const PlayerKey player = call.caller();
    Database& db = call.db();
    // Leaders are listed for this one kind; the others get an empty list under `rank`.
    const bool showsLeaders = kindOf(period) == core::toInt(ActivityKind::copy);
    return Json::object({{"me", standingOf(db, period, scoreOf(db, period, player))},
                         {"friends", listScores(db, period, friends)},
                         {"rank", showsLeaders ? listLeaders(db, period) : Json::list()}})
        .dump();
}

// The field `level` names only the kind. An earlier period than the last must not answer: its prize may be paid.
std::string loadLastRank(Call& call) {
    const auto period = call.settings.calendar.lastEnded(ActivityKind{kindOf(periodOf(call))}, call.now);
    const PlayerKey player = call.caller();
    auto answer = Json::object();
    // Without an ended period, or without a score in it, the answer is an empty object and not a
    // standing with `kNoRank`.
    if (const auto score = period ? scoreOf(call.db(), *period, player) : std::nullopt) {
        answer.add("me", standingOf(call.db(), *period, score));
    }
    return answer.dump();
}

std::string saveContestScore(Call& call) {
    const std::int64_t score = signedScore(call);
    const std::int64_t team = call.fields.integer("type", kCats, kDogs);
    const PeriodId period = periodOf(call);
    if (isOver(call, period)) return Json::object({{"errorcode", kPeriodOver}}).dump();
    const PlayerKey player = call.caller();
    addToTeam(call.db(), period, player, team, score);
    // The totals are read in the transaction that has just added the score, so they include it.
    return loadTeamTotals(call);
}

std::string loadTeamTotals(Call& call) {
    const PeriodId period = periodOf(call);
    auto answer = Json::object({{"errorcode", kAccepted}});
    for (const int team : {kCats, kDogs}) {
        const auto total =
            call.db().integer("SELECT total FROM team_totals WHERE period = ? AND team = ?", period, team);
        // The members are named "1" and "2" after the teams, and a team that has no total yet is
        // given 0.
        answer.add(std::to_string(team), total.value_or(0));
    }
    return answer.dump();
}

}  // namespace server
