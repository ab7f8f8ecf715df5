/*
 * Drives friend lists, inbox, mail answers and score tables through the real services, against a
 * scripted server. A test sets an answer for an endpoint, triggers the request and steps the game
 * until the answer and its follow-ups have been handled. It then checks the cards, the inbox
 * entries and the form fields that were sent. Loading friends feeds both the list and the inbox,
 * because flags in a friend's row become requests, and answering those requests sends further
 * posts. Replies therefore have to be set before the call that asks for them.
 */
#include "board/level/level_manager.h"
#include "core/server_limits.h"
#include "core/text.h"
#include "player/events/copy_info.h"
#include "player/fixture.h"

namespace player {
namespace {

using testing::Pair;

class FriendsTest : public PlayerTest {
protected:
    RandomFriendsManager& friends() const { return services().randomFriendsManager; }
    FriendRequests inbox() const { return services().requestManager.getRequests(); }

    // One answer can set off another request, as an agreed application leads to a request for
    // scores. Three steps give such a chain time to finish, where a single step could leave it
    // half done.
    void settle() {
        for (int i = 0; i < 3; ++i) step();
    }
    void loadFriends(const std::string& reply) {
        http.reply("loadfriend2.php", reply);
        friends().loadFriends();
        settle();
    }
    void loadApplications(const std::string& reply) {
        http.reply("loadapply.php", reply);
        friends().initData();
        settle();
    }
    // Keeps the inbox's order and repeats, so a test that compares the result also notices an
    // entry that was added twice.
    std::vector<std::pair<std::string, MessageType>> inboxKeys() const {
        std::vector<std::pair<std::string, MessageType>> keys;
        for (const auto& request : inbox()) keys.emplace_back(request.info->getGameId(), request.type);
        return keys;
    }
    /// The `fuids` of every request to the endpoint.
    std::vector<std::string> idsSent(std::string_view endpoint) const {
        std::vector<std::string> lists;
        // The field is dereferenced without a check, so this is meant for endpoints whose requests
        // carry `fuids`.
        for (const auto& request : http.requestsTo(endpoint)) lists.push_back(*platform::formField(request, "fuids"));
        return lists;
    }
    // Encodes the list as a form value, so that it can be compared directly with what idsSent
    // returns.
    static std::string ids(const GameIds& list) { return convertCommonStringToUrlString(idListText(list)); }
};

// The same rows are read twice, yet each flag gives one entry. The number 7 becomes the id "7",
// and the row without a `userid` is dropped.
TEST_F(FriendsTest, FlagsBecomeInboxEntriesOnce) {
    me().progress.setLock(true);
    // Presence matters more than value here: `asklife` 0 still makes ann's sendLife entry, while
    // false and null in the second row make none. `sendunlock` makes no entry either.
    const std::string reply = R"([{"userid": "ann", "sendlife": 1, "asklife": 0, "askunlock": true},
                                  {"userid": 7, "asklife": false, "sendlife": null, "sendunlock": 1}, {"name": "?"}])";
    loadFriends(reply);
    loadFriends(reply);
    // An answer that is not JSON leaves the list as it was, whereas the valid but empty object
    // further down clears it.
    loadFriends("<html>");

    EXPECT_THAT(inboxKeys(), ElementsAre(Pair("ann", MessageType::giveLife), Pair("ann", MessageType::sendLife),
                                         Pair("ann", MessageType::sendUnlock)));
    EXPECT_THAT(gameIdsOf(friends().getFriendDatas()), ElementsAre("ann", "7"));
    EXPECT_THAT(gameIdsOf(friends().getUnlockFriendDatas()), ElementsAre("ann"));
    EXPECT_THAT(idsSent("receiveunlock.php"), IsEmpty());

    loadFriends("{}");
    EXPECT_THAT(friends().getFriendDatas(), IsEmpty());
}

TEST_F(FriendsTest, AFlagThatComesAgainAfterItsEntryLeftIsInTheInboxAgain) {
    const std::string asks = R"([{"userid": "ann", "asklife": 1, "sendlife": 1}])";
    // The server has to confirm the answers. While one is unconfirmed the same flag brings no
    // entry back, as AnswersAreReplayedUntilTheServerSaysOk shows, and the second load would then
    // find an empty inbox.
    http.reply("sendlife.php", "OK");
    http.reply("receivelife.php", "OK");
    // The two ways in which entries leave. After either, the id and type must count as new again,
    // so remembering every flag ever seen would fail here.
    const std::pair<std::string_view, std::function<void()>> departures[] = {
        {"answered", [this] { services().mailbox.acceptAll(inbox()); }},
        {"a login", [this] { services().requestManager.clearTotalRequest(); }},
    };
    for (const auto& [how, leave] : departures) {
        SCOPED_TRACE(how);
        loadFriends(asks);
        ASSERT_EQ(inbox().size(), 2U);
        leave();
        settle();
        ASSERT_THAT(inbox(), IsEmpty());
        loadFriends(asks);
        EXPECT_EQ(inbox().size(), 2U);
    }
}

// Runs one set of rows through four lists that have different endpoints and limits. Each reader
// hides how its list is asked for, so the checks at the end are the same for all four.
TEST_F(FriendsTest, AListKeepsTheFirstRowOfEachIdThatTheServerTakesAndNoMoreRowsThanItSends) {
    me().progress.setCurLevel(40);
    announceActivities(
        record(fmt::format(R"("level": 20{}00001, "openLevel": [1])", core::toInt(ActivityType::levelcopy))));
    // Each reads its rows from an answer, and gives the ids that it has kept.
    const auto friendsOf = [this](const std::string& rows) {
        loadFriends(rows);
        return gameIdsOf(friends().getFriendDatas());
    };
    const auto applicantsOf = [this](const std::string& rows) {
        // Applicants are read back from the inbox, which would otherwise still hold those of the
        // previous call.
        services().requestManager.clearTotalRequest();
        loadApplications(rows);
        GameIds ids;
        for (const auto& request : inbox()) ids.push_back(request.info->getGameId());
        return ids;
    };
    const auto strangersOf = [this](const std::string& rows) {
        http.reply("loadstranger.php", rows);
        GameIds ids;
        // The callback writes into the local `ids`, so it has to run during settle(), before the
        // function returns.
        friends().loadStranger([&ids](const Cards& strangers) { ids = gameIdsOf(strangers); }, {});
        settle();
        return ids;
    };
    const auto leadersOf = [this](const std::string& rows) {
        http.reply("festivalrank.php", fmt::format(R"({{"rank": {}}})", rows));
        GameIds ids;
        me().getCopyInfo().askForRanking([&ids](auto leaders) {
            for (const PlayerInfo& leader : leaders.value()) ids.push_back(leader.getGameId());
        });
        settle();
        return ids;
    };
    // A ranking lists the player too.
    const std::tuple<int, std::function<GameIds(const std::string&)>, bool> lists[] = {
        {core::kMostFriends, friendsOf, true},
        {core::kMostApplicants, applicantsOf, true},
        {core::kMostStrangers, strangersOf, true},
        {core::kMostLeaders, leadersOf, false},
    };
    const auto rowsOf = [](const std::vector<core::Json>& userids) {
        return core::Json::listOf(userids,
                                  [](const core::Json& id) {
                                      return core::Json::object({{"userid", id}});
                                  })
            .dump();
    };
    // Refused everywhere, and taking up none of a list's rows.
    const std::vector<core::Json> refused = {"a#b", "", std::string(core::kLongestId + 1, 'x'), "tab\tid", "caf\u00e9"};
    const std::string ownId = me().identity.getId();
    for (const auto& [most, read, isOfOthers] : lists) {
        SCOPED_TRACE(most);
        std::vector<core::Json> crowded = refused;
        GameIds sent;
        // Sends three times the limit after the refused rows. With a limit of 50, for example, p0
        // to p149 are sent and p0 to p49 must remain. If refused rows counted towards the limit,
        // the last of those would be missing.
        for (int row = 0; row < 3 * most; ++row) {
            sent.push_back(fmt::format("p{}", row));
            crowded.emplace_back(sent.back());
        }
        sent.resize(most);
        EXPECT_EQ(read(rowsOf(crowded)), sent);

        std::vector<core::Json> repeated = refused;
        // The number 7 and the text "7" are one id, and the first row of each id decides its
        // place. The player's own id drops out of the lists of others but stays in a ranking.
        for (const core::Json& id : {core::Json("ann"), core::Json(ownId), core::Json(7), core::Json("ann"),
                                     core::Json("7"), core::Json(ownId)}) {
            repeated.push_back(id);
        }
        const GameIds firsts = isOfOthers ? GameIds{"ann", "7"} : GameIds{"ann", ownId, "7"};
        EXPECT_EQ(read(rowsOf(repeated)), firsts);
    }
}

// Covers values that are of the wrong kind or out of range, in friend rows as well as in the
// player's own score record.
TEST_F(FriendsTest, WhatTheServerSaysOfAPlayerIsKeptInBounds) {
    http.reply("loadscore.php",
               fmt::format(R"({{"a": {{"1": 99999999}}, "{}": {{"curLevel": 2000000000}}}})", me().identity.getId()));
    loadFriends(R"([{"userid": "a", "icon": "../match.data", "level": 1e30, "star": "-1"},
                    {"userid": "b", "icon": 11, "level": "many", "star": 9}, {"userid": "c", "icon": "10"}])");

    const Cards& cards = friends().getFriendDatas();
    const auto facts = [](const Card& card) {
        return std::tuple(card->getPicPath(), card->getGameLevel(), card->getGameStar());
    };
    // A path as the icon and the number 11 both fall back to the first avatar, while the text "10"
    // is accepted. The level 1e30 is cut to the last main level, and a word as the level reads as
    // 0.
    EXPECT_EQ(facts(cards.at(0)), std::tuple("AVATOR_1", board::kLastMainLevel, 3));
    EXPECT_EQ(facts(cards.at(1)), std::tuple("AVATOR_1", 0, 9));
    EXPECT_EQ(cards.at(2)->getPicPath(), "AVATOR_10");
    EXPECT_EQ(me().identity.getFacebookInfo().getScoreInfo().curLevel, board::kLastMainLevel);
}

// The player stands at level 3 with 400 and 800 points. For each level the higher score wins, and
// the table reaches as far as the further of the two sides.
TEST_F(FriendsTest, OwnScoresAreMergedWithTheServers) {
    struct Case {
        std::string_view stored;
        std::map<int, int> merged;
    };
    // In the second case 500 beats 400 and 800 beats 300. In the third the server's level 4
    // lengthens the table. In the last the server stands at level 1, so its 9000 points for levels
    // 2 and 9 are ignored. The third case expects 400 again after 500 was sent, so a merge must
    // not change the local scores.
    const Case cases[] = {
        {"null", {{1, 400}, {2, 800}, {3, 0}}},
        {R"({"curLevel": 2, "1": 500, "2": 300})", {{1, 500}, {2, 800}, {3, 0}}},
        {R"({"curLevel": "4", "4": 70})", {{1, 400}, {2, 800}, {3, 0}, {4, 70}}},
        {R"({"curLevel": 1, "1": 1, "2": 9000, "9": 9000})", {{1, 400}, {2, 800}, {3, 0}}},
    };
    me().progress.setCurLevel(3);
    me().progress.getLevelInfo(1).score = 400;
    me().progress.getLevelInfo(2).score = 800;
    for (const auto& [stored, merged] : cases) {
        SCOPED_TRACE(stored);
        http.clearRequests();
        http.reply("loadscore.php", fmt::format(R"({{"{}": {}}})", me().identity.getId(), stored));
        services().friendScores.loadScores();
        step();
        // The merged levels run from 1 without a gap, so their count is also the current level of
        // the table.
        const std::string expected = ScoreTable{static_cast<int>(merged.size()), merged}.toJson().dump();
        EXPECT_EQ(sent("savescore.php", "scores"), convertCommonStringToUrlString(expected));
    }
}

// A record is replaced as a whole and not merged level by level. Friends that the answer does not
// name keep theirs.
TEST_F(FriendsTest, EachAnswerOfScoresReplacesTheRecordsThatItHoldsAndLeavesTheOthers) {
    const auto scoresOf = [this] {
        std::vector<std::vector<int>> scores;
        for (const Card& card : friends().getFriendDatas()) {
            scores.push_back(
                {card->getScoreByLevel(1), card->getScoreByLevel(2), card->getScoreInfo().curLevel.value_or(0)});
        }
        return scores;
    };
    // Loading the friends also asks for their scores, so this reply has to be in place first.
    http.reply("loadscore.php", R"({"ann": {"curLevel": 2, "1": 10, "2": 20}, "bob": {"curLevel": 1, "1": 5}})");
    loadFriends(R"([{"userid": "ann"}, {"userid": "bob"}, {"userid": "cy"}])");
    ASSERT_THAT(scoresOf(), ElementsAre(ElementsAre(10, 20, 2), ElementsAre(5, 0, 1), ElementsAre(0, 0, 0)));

    // The rounds build on each other, so their order matters. Ann's new record has no level 2, and
    // her 20 points there become 0. Bob's list is no record and changes nothing, but the empty
    // object in the last round clears his. Zed is not a friend and adds no card.
    const std::pair<std::string_view, std::vector<std::vector<int>>> answers[] = {
        {R"({"ann": {"curLevel": 1, "1": 30}, "bob": [7], "cy": {"2": 4}, "zed": {"1": 9}})",
         {{30, 0, 1}, {5, 0, 1}, {0, 4, 0}}},
        {"[]", {{30, 0, 1}, {5, 0, 1}, {0, 4, 0}}},
        {"<html>", {{30, 0, 1}, {5, 0, 1}, {0, 4, 0}}},
        {R"({"bob": {}})", {{30, 0, 1}, {0, 0, 0}, {0, 4, 0}}},
    };
    for (const auto& [answer, scores] : answers) {
        SCOPED_TRACE(answer);
        http.reply("loadscore.php", std::string(answer));
        services().friendScores.loadScores();
        settle();
        EXPECT_EQ(scoresOf(), scores);
    }
}

TEST_F(FriendsTest, AnAgreedFriendJoinsOnceHoweverTheAnswersCross) {
    loadApplications(R"([{"userid": "ann"}, {"userid": "bob"}, {"userid": "cat"}])");
    // Holding the answer lets a friend list that already contains ann overtake it. The entries
    // leave the inbox at once, before the server has confirmed anything.
    http.hold("agreefriend3.php");
    http.reply("agreefriend3.php", R"({"success": ["ann", "bob"], "fail": ["cat"]})");
    services().mailbox.acceptAll(inbox());
    EXPECT_EQ(services().requestManager.getRequestCount(), 0);

    loadFriends(R"([{"userid": "ann"}])");
    http.release("agreefriend3.php");
    settle();
    // Ann is in both answers and must get one card. Bob comes from the agreement alone, and cat
    // was declined by the server.
    EXPECT_THAT(gameIdsOf(friends().getFriendDatas()), ElementsAre("ann", "bob"));
}

TEST_F(FriendsTest, AnAgreementNamesOnlyTheApplicantsThatWereAnswered) {
    loadApplications(R"([{"userid": "ann"}, {"userid": "bob"}])");
    // Of the three successes bob alone had applied, so zed and the malformed id get no card. The
    // request for scores that follows must name bob only as well.
    http.reply("agreefriend3.php", R"({"success": ["zed", "a#b", "bob"], "fail": ["ann"]})");
    services().mailbox.acceptAll(inbox());
    settle();
    EXPECT_THAT(gameIdsOf(friends().getFriendDatas()), ElementsAre("bob"));
    EXPECT_EQ(sent("loadscore.php", "facebookids"), convertCommonStringToUrlString(R"(["bob"])"));
}

// The first flag is entered under "old", and the second import renames its card to "new". The flag
// for "new" therefore finds its entry and adds none, while the flag for "old" matches nothing and
// makes a second entry.
TEST_F(FriendsTest, AnEntryGoesByTheGameIdThatItsCardHasNow) {
    FacebookFriends& facebook = services().facebookFriends;
    facebook.setFriendDatas(core::JsonReader::parse(R"([{"friendId": "fb1", "friendName": "Ann"}])"));
    const auto importAs = [&](std::string_view gameId) {
        http.reply("importfriendfb.php", fmt::format(R"({{"fb1": "{}"}})", gameId));
        facebook.importFacebookFriend();
        settle();
    };
    importAs("old");
    loadFriends(R"([{"userid": "old", "sendlife": 1}])");
    // The import answers again after a change of account on the server, and the inbox's card takes the new id.
    importAs("new");
    loadFriends(R"([{"userid": "new", "sendlife": 1}])");
    loadFriends(R"([{"userid": "old", "sendlife": 1}])");

    EXPECT_THAT(inboxKeys(), ElementsAre(Pair("new", MessageType::giveLife), Pair("old", MessageType::giveLife)));
}

TEST_F(FriendsTest, AnAnswerThatTheFullQueueCannotTakeIsNotGivenAndWaitsInTheInbox) {
    // Unusable ids and a repeated one come first and must take no place in the queue. The loop
    // runs up to and including the limit, so together with kept0 there is one valid id too many,
    // and the last one is dropped.
    auto queued = core::Json::list();
    for (const std::string_view id : {"a#b", "", "kept0"})
        queued.push(core::Json::object({{"userid", id}, {"type", 2}}));
    queued.push(core::Json::object({{"userid", "kept0"}, {"type", 2}}));
    for (std::size_t row = 1; row <= MailQueue::kLongestQueue; ++row) {
        queued.push(core::Json::object({{"userid", fmt::format("kept{}", row)}, {"type", 2}}));
    }
    load(fmt::format(R"({{"mailArray": {}}})", queued.dump()));
    const auto keptInTheSave = [this] {
        GameIds ids;
        for (const auto& mail : saved()["mailArray"].items(MailQueue::kLongestQueue))
            ids.push_back(mail["userid"].textOr());
        return ids;
    };
    step();
    const GameIds kept = keptInTheSave();
    ASSERT_EQ(kept.size(), MailQueue::kLongestQueue);
    EXPECT_EQ(kept.front(), "kept0");
    EXPECT_EQ(kept.back(), fmt::format("kept{}", MailQueue::kLongestQueue - 1));

    // Neither way of accepting may succeed here. If the gift were granted without a place in the
    // queue, the server would not learn of it, and the same flag could pay again.
    loadFriends(R"([{"userid": "ann", "sendlife": 1, "asklife": 1}])");
    services().mailbox.acceptAll(inbox());
    services().mailbox.accept(inbox().front());
    settle();
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy1), 0);
    EXPECT_EQ(inbox().size(), 2U);
    for (const std::string_view endpoint : {"receivelife.php", "sendlife.php"}) {
        // The mail that was queued before may well be sent to these endpoints, so the check looks
        // for ann's id and not for silence.
        for (const std::string& ids : idsSent(endpoint)) EXPECT_THAT(ids, Not(HasSubstr("ann"))) << endpoint;
    }
}

// The second round is the real test: a failed agreement must leave no mark that keeps the same
// applicant out of the inbox.
TEST_F(FriendsTest, AnApplicationComesBackAfterAnAnswerThatMadeNoSense) {
    http.reply("agreefriend3.php", "Fatal error");
    for (int round = 0; round < 2; ++round) {
        loadApplications(R"([{"userid": "ann"}])");
        ASSERT_EQ(inbox().size(), 1U);
        services().mailbox.accept(inbox().front());
        settle();
        EXPECT_THAT(friends().getFriendDatas(), IsEmpty());
    }
}

TEST_F(FriendsTest, AnswersAreReplayedUntilTheServerSaysOk) {
    loadApplications(R"([{"userid": "bob"}])");
    const std::string ann = R"([{"userid": "ann", "sendlife": 1, "asklife": 1, "askunlock": 1}])";
    loadFriends(ann);
    const auto endpoints = {"receivelife.php", "sendlife.php", "sendunlock.php", "refusefriend2.php"};
    for (const auto* endpoint : endpoints) http.reply(endpoint, "busy");
    // The application was loaded first, so it is at the front and is refused, and ann's three
    // requests are accepted.
    services().mailbox.ignore(inbox().front());
    // inbox() returns the requests by value, so the loop walks a copy while accept() takes entries
    // out of the manager.
    for (const FriendRequest& request : inbox()) services().mailbox.accept(request);
    settle();

    for (const auto* endpoint : endpoints) http.reply(endpoint, "OK");
    // Ann's flags arrive again while her answers are still unconfirmed, and must not refill the
    // inbox.
    loadFriends(ann);
    EXPECT_THAT(inbox(), IsEmpty());
    loadFriends(R"([{"userid": "ann"}])");
    for (const std::string_view endpoint : endpoints) {
        const std::string list = ids({endpoint.starts_with("refuse") ? "bob" : "ann"});
        // Exactly two requests per endpoint: the one met with "busy" and the one met with "OK".
        // Neither the steps in between nor the load after the confirmation may send another.
        EXPECT_THAT(idsSent(endpoint), ElementsAre(list, list)) << endpoint;
    }
    // The gift is paid once, although its answer was sent twice.
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy1), 1);
}

TEST_F(FriendsTest, TheMapReloadsFriendsEveryTenMinutesOrForAnotherProfile) {
    const auto loadsAfter = [this](core::Seconds time) {
        http.clearRequests();
        wait(time);
        friends().reloadFriend();
        return http.requestsTo("loadfriend2.php").size();
    };
    // The first call loads at once. Exactly 600 seconds later is still too early, and one second
    // more is enough, so the refused call must not restart the count. Another profile loads
    // without any wait.
    EXPECT_EQ(loadsAfter(0), 1U);
    EXPECT_EQ(loadsAfter(600), 0U);
    EXPECT_EQ(loadsAfter(1), 1U);
    load(R"({"id": "other"})");
    EXPECT_EQ(loadsAfter(0), 1U);
}

TEST_F(FriendsTest, ALateAnswerForTheFormerProfileIsDropped) {
    http.hold("loadfriend2.php");
    loadFriends(R"([{"userid": "ann", "sendlife": 1}])");
    // Starting over while the request is still open makes its answer belong to the former state.
    // Neither the card nor the flag in it may come through.
    friends().initData();
    http.release("loadfriend2.php");
    settle();
    EXPECT_THAT(friends().getFriendDatas(), IsEmpty());
    EXPECT_THAT(inbox(), IsEmpty());
}

// A system message is kept apart from what friends send, and its sender's name is filled in
// although the record holds none.
TEST_F(FriendsTest, SystemMessagesStayOutOfTheInbox) {
    load(R"({"request": [{"type": 5, "number": 3, "date": 9}]})");
    const FriendRequests messages = services().requestManager.getSystemMessages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].info->getName(), "Mirabou");
    EXPECT_THAT(inbox(), IsEmpty());
}

}  // namespace
}  // namespace player
