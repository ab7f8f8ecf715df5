/*
 * Talks to the server as several players and checks friendships, help requests, suggested
 * strangers, scores and Facebook imports. The tests post to an endpoint as one player and mostly
 * read the result back through another endpoint, often as the other player, since most changes
 * concern two sides. One test builds a separate service over a large database and counts the
 * database's steps instead of measuring time.
 */
#include <set>

#include "core/server_limits.h"
#include "server/server_fixture.h"
#include "server/storage/database.h"
#include "server/storage/schema.h"

namespace server {
namespace {

using serverrig::Ids;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Friends : ServerFixture {
    Friends() { addPlayers({"ann", "bob", "cy"}); }

    std::string act(std::string_view endpoint, const std::string& userid, const Ids& others) const {
        return tell(posts.toOthers(endpoint, userid, others));
    }
    Ids listed(std::string_view endpoint, const std::string& userid) const {
        return column(ask(endpoint, {{"userid", userid}}), "userid");
    }
    // Both replies are ignored, so a test can also use this where the server is expected to turn
    // the friendship down.
    void befriend(const std::string& one, const std::string& other) const {
        act("applyfriend.php", one, {other});
        act("agreefriend3.php", other, {one});
    }
    /// The flags on the card of the player's first friend.
    Ids flags(const std::string& userid) const {
        Ids names;
        // Takes the first card, so the player needs at least one friend; the tests that use it
        // give each player a single one.
        const auto card = ask("loadfriend2.php", {{"userid", userid}}).at(0);
        for (const char* flag : {"asklife", "sendlife", "askunlock", "sendunlock"}) {
            // A flag counts by being present, whatever its value. The names come out in the order
            // of the list above, which is why tests can compare them in order.
            if (card[flag].exists()) names.emplace_back(flag);
        }
        return names;
    }
};

TEST_F(Friends, AnAgreedApplicationMakesFriendsOfBothUntilEitherEndsIt) {
    tell(posts.profile("ann", " Ann & 'Co' 猫 ", 12));
    // Applying to oneself or to an unknown player must not spoil the valid application in the same
    // request.
    act("applyfriend.php", "ann", {"bob", "ann", "nobody"});
    // Now the two have applied to each other, and a single agreement has to settle both: Ann's
    // list of applications is checked to be empty below.
    act("applyfriend.php", "bob", {"ann"});
    EXPECT_EQ(ask("loadapply.php", {{"userid", "bob"}}).dump(),
              R"([{"icon":3,"level":12,"name":" Ann & 'Co' 猫 ","star":7,"userid":"ann"}])");

    // Cy never applied; agreeing twice does no harm.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(act("agreefriend3.php", "bob", {"ann", "cy"}), R"({"success":["ann"],"fail":["cy"]})");
    }
    EXPECT_THAT(listed("loadfriend2.php", "ann"), ElementsAre("bob"));
    EXPECT_THAT(listed("loadfriend2.php", "bob"), ElementsAre("ann"));
    EXPECT_THAT(listed("loadapply.php", "ann"), IsEmpty());

    EXPECT_EQ(act("delfriend2.php", "ann", {"bob"}), "OK");
    EXPECT_THAT(listed("loadfriend2.php", "ann"), IsEmpty());
    EXPECT_THAT(listed("loadfriend2.php", "bob"), IsEmpty());
}

TEST_F(Friends, ARefusalOrAFullListOnEitherSideEndsAnApplication) {
    restart(R"({"friendLimit": 1})");
    act("applyfriend.php", "cy", {"ann"});
    EXPECT_EQ(act("refusefriend2.php", "ann", {"cy"}), "OK");
    EXPECT_THAT(listed("loadapply.php", "ann"), IsEmpty());

    befriend("ann", "bob");
    // Ann's only place is taken by Bob, so here the side that agrees is full. In the next line it
    // is the applicant, Bob, while Cy still has room.
    befriend("cy", "ann");
    befriend("bob", "cy");
    EXPECT_THAT(listed("loadfriend2.php", "cy"), IsEmpty());
    // The application is gone although no friendship came of it, so it does not wait for a place
    // to become free.
    EXPECT_THAT(listed("loadapply.php", "cy"), IsEmpty());
    EXPECT_EQ(act("agreefriend3.php", "cy", {}), R"({"success":[],"fail":[]})");
}

TEST_F(Friends, HelpIsAskedSentAndReceivedAndARepeatedAnswerCountsOnce) {
    befriend("ann", "bob");
    for (const std::string kind : {"life", "unlock"}) {
        // Help sent without a request must leave no flag, or a player could be given lives or
        // unlocks unasked.
        act("send" + kind + ".php", "bob", {"ann"});
        act("ask" + kind + ".php", "cy", {"ann"});
        EXPECT_THAT(flags("ann"), IsEmpty()) << "nothing was asked for, and Cy is no friend";

        act("ask" + kind + ".php", "ann", {"bob"});
        // The request shows on the receiver's card of the asker. Bob's answer clears it there and
        // puts the sent flag on Ann's card of Bob.
        EXPECT_THAT(flags("bob"), ElementsAre("ask" + kind));
        act("send" + kind + ".php", "bob", {"ann"});
        EXPECT_THAT(flags("bob"), IsEmpty());
        EXPECT_THAT(flags("ann"), ElementsAre("send" + kind));

        act("receive" + kind + ".php", "ann", {"bob"});
        // Ann's request was used up by the first answer, so the repeat is accepted with "OK" but
        // gives her nothing more to receive.
        EXPECT_EQ(act("send" + kind + ".php", "bob", {"ann"}), "OK");
        EXPECT_THAT(flags("ann"), IsEmpty());
    }
}

TEST_F(Friends, AnsweringOneRequestLeavesTheOther) {
    befriend("ann", "bob");
    act("asklife.php", "ann", {"bob"});
    act("askunlock.php", "ann", {"bob"});
    act("sendlife.php", "bob", {"ann"});
    EXPECT_THAT(flags("bob"), ElementsAre("askunlock"));
}

TEST_F(Friends, StrangersAreRealPlayersWhomOneCouldStillApplyTo) {
    addPlayers({"dot", "eve"});
    // Makes a player who has called but has no profile, and who must therefore not be suggested.
    // Bob is left out as a friend, Cy as already applied to, and Ann as the caller.
    ask("p.php", {{"userid", "without-profile"}});
    befriend("ann", "bob");
    act("applyfriend.php", "ann", {"cy"});
    EXPECT_THAT(listed("loadstranger.php", "ann"), UnorderedElementsAre("dot", "eve"));

    // With Dot and Eve this makes 20 candidates, of whom a call returns 8 different ones. If each
    // call draws evenly, the chance that a given player is missed in all 30 is 0.6 to the 30th
    // power, about two in ten million.
    for (int more = 0; more < 18; ++more) addPlayers({std::to_string(more)});
    std::set<std::string> seen;
    for (int turn = 0; turn < 30; ++turn) {
        const Ids strangers = listed("loadstranger.php", "ann");
        EXPECT_EQ(std::set(strangers.begin(), strangers.end()).size(), 8U);
        seen.insert(strangers.begin(), strangers.end());
    }
    EXPECT_EQ(seen.size(), 20U);
}

TEST_F(Friends, StrangersCostTheSameHoweverManyPlayersThereAre) {
    // Beside the caller, players who have called but sent no profile, some to whom the caller has applied, and then
    // the strangers.
    const auto cost = [this](int nameless, int appliedTo) {
        // Declared first so that the folder is removed last, after the service has let go of the
        // database file in it.
        platform::TemporaryFolder farm;
        auto stored = std::make_unique<Database>(farm.path() + "server.db");
        // The service takes over the database below, but this reference stays good for filling the
        // tables and reading the step counter while the service lives.
        Database& db = *stored;
        upgradeSchema(db);
        Service farmer(service->settings(), std::move(stored), clock, 1);
        const auto send = [&farmer](const serverrig::Post& post) {
            farmer.answer({.path = post.path, .body = post.body});
        };
        // The insert runs when the statement is stepped, so `next` is needed even though no row is
        // read.
        const auto add = [&db](Sql sql, int count) { db.query(sql, count).next(); };
        // Ann has to be the first player in the new database, because the script that adds the
        // applications names her by the id 1.
        send(posts.profile("ann", "Ann", 1));
        add("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO players (userid) SELECT 'caller' || i FROM n",
            nameless);
        add("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO players (userid, name) SELECT 'applied' || i, 'A' FROM n",
            appliedTo);
        db.runScript("INSERT INTO applications SELECT id, 1 FROM players WHERE userid LIKE 'applied%'");
        add("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO players (userid, name) SELECT 'stranger' || i, 'S' FROM n",
            core::kMostStrangers);
        // The counter is read after the tables are filled, so the inserts do not weigh on the
        // result, which is the average of 20 calls.
        const auto before = db.steps();
        constexpr int kCalls = 20;
        for (int call = 0; call < kCalls; ++call) send(posts.form("loadstranger.php", {{"userid", "ann"}}));
        return (db.steps() - before) / kCalls;
    };
    const auto few = cost(100, 100);
    const auto many = cost(100'000, 5'000);
    // There are 1000 times as many nameless players and 50 times as many applications, yet the
    // work may not even double. A query that walked through either group would go far past that.
    EXPECT_LT(many, 2 * few) << many << " against " << few;
}

TEST_F(Friends, ScoresComeBackByGameIdForThoseWhoHaveAny) {
    tell(posts.scores("ann", R"({"1": 5, "curLevel": 1})"));
    // The second record replaces the first as a whole. Bob has sent none and is left out of the
    // answer, and Ann, though asked for twice, appears once.
    tell(posts.scores("ann", R"({"1": 900, "curLevel": 2})"));
    tell(posts.scores("cy", R"({"curLevel": 1})"));
    EXPECT_EQ(tell(posts.form("loadscore.php", {{"facebookids", R"(["ann", "bob", "cy", "ann"])"}})),
              R"({"ann":{"1":900,"curLevel":2},"cy":{"curLevel":1}})");
}

TEST_F(Friends, AScoreRecordIsTakenAsLargeAsAGameWritesItAndNoLarger) {
    tell(posts.scores("ann", largestScoreRecord().dump()));
    // Repeated ids count towards the length: with Ann the list is one longer than `kMostFriends`,
    // which is still accepted, and adding Cy below makes it too long.
    Ids everybody(core::kMostFriends, "bob");
    everybody.push_back("ann");
    const auto loaded = ask("loadscore.php", {{"facebookids", core::Json::listOf(everybody).dump()}})["ann"];
    EXPECT_EQ(loaded.size(), core::kLastScoredLevel + 1U);
    EXPECT_EQ(loaded["511"].int64(), INT32_MAX);

    // Each record breaks one rule: an unknown key with a long text, a level past the last, a
    // leading zero, a fraction, a string, a negative score, a list, and a current level that is
    // too high.
    const std::string hostile[] = {
        R"({"1": 5, "curLevel": 1, "notes": ")" + std::string(20'000, 'x') + R"("})",
        R"({"512": 5})",
        R"({"01": 5})",
        R"({"1": 5.5})",
        R"({"1": "5"})",
        R"({"1": -5})",
        R"({"1": [5]})",
        R"({"curLevel": 600})",
    };
    for (const std::string& record : hostile) {
        const Reply reply = send(posts.scores("bob", record));
        EXPECT_EQ(reply.status, Status::badRequest) << record.substr(0, 30);
        EXPECT_THAT(reply.body, testing::HasSubstr("\"scores\""));
    }
    everybody.push_back("cy");
    EXPECT_THAT(send(posts.form("loadscore.php", {{"facebookids", core::Json::listOf(everybody).dump()}})).body,
                testing::HasSubstr("\"facebookids\" is too long"));
    // Bob still has no scores, so none of the refused records was stored, not even in part.
    EXPECT_EQ(tell(posts.form("loadscore.php", {{"facebookids", R"(["bob"])"}})), "{}");
}

TEST_F(Friends, FacebookFriendsWhoAreBoundBecomeGameFriends) {
    const std::string account = "10000000000000001";
    EXPECT_EQ(tell(posts.form("bindfacebook.php", {{"userid", "cy"}, {"facebookid", account}})), "OK");
    // Binding the same account again moves it from Cy to Bob, as the import below shows.
    tell(posts.form("bindfacebook.php", {{"userid", "bob"}, {"facebookid", account}}));
    // Ids may come as numbers or as strings. The first is above 2 to the 53rd power, so reading it
    // as a double would turn the final 1 into 0 and find nobody. The second is bound to no player
    // and is missing from the answer.
    const serverrig::Form import{{"userid", "ann"}, {"facebookids", R"([10000000000000001, "10000000000000002"])"}};
    EXPECT_EQ(ask("importfriendfb.php", import).dump(), R"({"10000000000000001":"bob"})");
    EXPECT_THAT(listed("loadfriend2.php", "bob"), ElementsAre("ann"));
}

}  // namespace
}  // namespace server
