/*
 * Drives the Facebook login from the request to the phone side, through the user, friends and
 * result it hands back, to the cloud copy and the merge with the local profile. Handlers stand in
 * for the phone and scripted replies for the server, so a test can refuse, delay or withhold
 * either half. A login counts as finished only once both halves are done or the player's patience
 * has run out. Until then uploads are held back, and a failure has to restore the former account.
 */
#include "core/codecs.h"
#include "platform/preferences.h"
#include "player/fixture.h"

namespace player {
namespace {

using core::Json;

class LoginTest : public PlayerTest {
protected:
    LoginTest() {
        // Gives the phone side a login method that does nothing, so that a login can begin and
        // then waits until a test calls answerAs.
        below().bridge.define(platform::bridge_class::FacebookHelper, "login", [] {});
        http.reply("loaddata.php", "");
        http.reply("bindfacebook.php", "OK");
        step();
    }

    FacebookManager& facebook() const { return services().facebookManager; }
    PlayerInfo& card() const { return me().identity.getFacebookInfo(); }
    bool isRemembered() const { return below().preferences.getBoolForKey(FacebookManager::FACEBOOK_LOGIN); }

    /// What the phone answers to a login; `id` is JSON.
    void answerAs(std::string_view id, const std::string& result = "true", const std::string& friends = "[]") {
        handlers["setOnFacebookSetUserHandler"](fmt::format(R"({{"userId": {}, "userName": "Ann"}})", id));
        handlers["setOnFacebookSetFriendsHandler"](friends);
        handlers["setOnFacebookLoginHandler"](result);
    }
    // The short run afterwards leaves time for the server's part of the login, which takes several
    // requests.
    void logInAs(std::string_view id, const std::string& friends = "[]") {
        facebook().facebookLogin();
        answerAs(id, "true", friends);
        run(0.1F);
    }
    void run(float seconds) {
        for (int tick = 0; tick < static_cast<int>(seconds * core::kTicksPerSecond); ++tick) step();
    }
    // The record travels as text inside the outer object, and the digest is taken over exactly
    // that text. Both therefore have to come from the same `plain`.
    std::string cloudCopy(int level) const {
        const std::string plain = fmt::format(R"({{"user": {{"id": "cloud", "curLevel": {}}}}})", level);
        return Json::object({{"userData", plain}, {"md5Digest", services().gameServer.cloudDigest(plain)}}).dump();
    }
    // What each failed login must leave behind. The login also has to count as finished and the
    // loading screen must close, or the player would be stuck behind it.
    void expectLoggedOut() {
        EXPECT_FALSE(facebook().hasFacebookLogin());
        EXPECT_FALSE(isRemembered());
        EXPECT_TRUE(facebook().isFacebookLoginFinish());
        EXPECT_THAT(presenter.events, Contains("closeLoading"));
        EXPECT_THAT(presenter.events, Contains("fb_log"));
    }
};

// A first login pays 20 diamonds, binds the account to the game id, asks about friends and uploads
// the profile.
TEST_F(LoginTest, TheFirstLoginPaysItsGiftBindsAndUploads) {
    const int diamonds = me().wallet.getDiamond();
    logInAs("77");

    EXPECT_TRUE(isRemembered());
    EXPECT_EQ(me().wallet.getDiamond(), diamonds + 20);
    EXPECT_FALSE(me().identity.isEditGuidePlay());
    EXPECT_EQ(sent("bindfacebook.php", "userid"), me().identity.getId());
    // This is the encoded form of {}: without friends the field holds an empty object, while a
    // filled list is sent as an array such as ["5","6"].
    EXPECT_EQ(sent("importfriendfb.php", "facebookids"), "%7B%7D");
    EXPECT_EQ(http.requestsTo("loadfriend2.php").size(), 2U);
    EXPECT_EQ(sent("savedata.php", "facebookid"), "77");
    EXPECT_EQ(saved()["info"].text(), "77");
}

// Logging in again with the same account keeps the level 30 that is further on than the cloud's 5,
// but a different account takes its cloud copy even though that is behind.
TEST_F(LoginTest, OnlyAnotherAccountOverridesAProfileThatIsFurtherOn) {
    logInAs("9007199254740992");
    me().progress.setCurLevel(30);
    http.reply("loaddata.php", cloudCopy(5));

    // The same id as before, now as text instead of a number, must still count as the same
    // account. The next id is larger by one, which a double cannot tell apart at this size, so ids
    // have to be kept as text.
    logInAs(R"("9007199254740992")");
    EXPECT_EQ(me().progress.getCurLevel(), 30);
    logInAs(R"("9007199254740993")");  // The same number, to a double.
    EXPECT_EQ(me().progress.getCurLevel(), 5);
    EXPECT_EQ(card().getFacebookId(), "9007199254740993");
}

TEST_F(LoginTest, EveryKindOfFailurePutsTheFormerAccountBackAndSaves) {
    // Each entry breaks the login at a different point. The two silent ones send no result at all,
    // so only the time limit can end them.
    const std::pair<std::string_view, std::function<void()>> failures[] = {
        {"refused", [&] { answerAs("2", "false"); }},
        {"server down", [&] { http.fail("loaddata.php"), answerAs("2"); }},
        {"no cloud copy", [&] { http.reply("loaddata.php", "<html>"), answerAs("2"); }},
        {"silent server", [&] { http.hold("loaddata.php"), answerAs("2"); }},
        {"silent phone", [] {}},
    };
    for (const std::string formerId : {"", "1"}) {
        if (!formerId.empty()) card().setFacebookId(formerId);
        for (const auto& [name, fail] : failures) {
            SCOPED_TRACE(fmt::format("{} after '{}'", name, formerId));
            presenter.events.clear();
            // Marks on the former account's card, which have to be there again after the failure.
            me().setScoreByLevel(1, 500);
            card().setFishNum(7);
            card().setHatNum(8);
            facebook().facebookLogin();
            // Changes the profile while the login is open. The save this causes may be held back,
            // but it must be written once the login has failed.
            me().wallet.addCoin(1);
            fail();
            run(FacebookManager::kPlayerPatience + 1);
            // The server's answer arrives after the login was given up. If it were still taken,
            // the level would jump to 99 instead of staying at 1.
            http.reply("loaddata.php", cloudCopy(99));
            http.release("loaddata.php");
            run(0.1F);

            expectLoggedOut();
            EXPECT_EQ(card().getFacebookId(), formerId);
            EXPECT_EQ(card().getScoreByLevel(1), 500);
            EXPECT_EQ(std::pair(card().getFishNum(), card().getHatNum()), std::pair(7, 8));
            EXPECT_EQ(saved()["curLevel"].integer(), 1);
            EXPECT_FALSE(services().saveRequest.isPending());
            EXPECT_THAT(http.requestsTo("savedata.php"), IsEmpty());
        }
    }
}

// There is no run between the start and the checks, so the failure must not wait for the time
// limit. The player did not ask for this login, hence no popup.
TEST_F(LoginTest, ARememberedLoginWithoutAServiceFailsAtOnce) {
    for (const auto target : {platform::TargetPlatform::android, platform::TargetPlatform::iPhone}) {
        below().preferences.setBoolForKey(FacebookManager::FACEBOOK_LOGIN, true);
        device.targetPlatform = target;
        // Drops the events of the previous round, which could otherwise satisfy the checks of this
        // one.
        presenter.events.clear();
        restart();
        expectLoggedOut();
        EXPECT_THAT(presenter.popups, IsEmpty());
    }
}

TEST_F(LoginTest, ALoginBegunByAShareUploadsNothingBeforeTheMerge) {
    http.reply("loaddata.php", cloudCopy(40));
    http.hold("loaddata.php");
    facebook().shareGame(board::LevelMode::normal);
    EXPECT_THAT(calls, Contains(StartsWith("shareWithLogin")));
    answerAs("77");
    // Makes something to save while the cloud copy is still on its way. An upload now would put
    // the unmerged profile over the server's, so the first one sent has to carry the merged level
    // 40.
    me().wallet.addCoin(1);
    run(1);
    EXPECT_THAT(http.requestsTo("savedata.php"), IsEmpty());

    http.release("loaddata.php");
    run(0.1F);
    EXPECT_EQ(sent("savedata.php", "level"), "40");
}

// The invitation is remembered and goes out once the login is complete.
TEST_F(LoginTest, AnInvitationWaitsForItsLoginAndCountsForEvents) {
    announceEvents(record(R"("event": 3, "type": 4, "buy": 5, "reward": 3)"));
    facebook().inviteFriends();
    EXPECT_THAT(calls, Not(Contains(StartsWith("invite"))));
    answerAs("77");
    run(0.1F);
    EXPECT_THAT(calls, Contains(StartsWith("invite " + config.inviteLink)));

    // A cancelled invitation does not count towards the event, so two answers give a count of one.
    handlers["setOnFacebookInviteHandler"]("false");
    handlers["setOnFacebookInviteHandler"]("true");
    EXPECT_EQ(me().serverEvents.getEventCount("3"), 1);

    // The first call uses up the refresh that was due, and the second has nothing left to do.
    facebook().refreshMap();
    facebook().refreshMap();
    EXPECT_EQ(std::ranges::count(presenter.events, "refreshMap"), 1);
}

// A game id with '#' is not attached to its friend. On the way out, the Facebook id that contains
// a quotation mark is left out of the request, and the numbers are sent as text.
TEST_F(LoginTest, AFacebookFriendTakesNoGameIdThatTheServerWouldRefuse) {
    http.reply("importfriendfb.php", R"({"5": "bob#1", "6": "cy"})");
    logInAs("77", R"([{"friendId": 5}, {"friendId": "a\"b"}, {"friendId": ""}, {"friendId": 6}])");
    EXPECT_THAT(gameIdsOf(services().facebookFriends.getFriendDatas()), ElementsAre("", "cy"));
    EXPECT_EQ(sent("importfriendfb.php", "facebookids"), convertCommonStringToUrlString(R"(["5","6"])"));
}

TEST_F(LoginTest, AFacebookFriendWhoPlaysShowsAsSuchUntilTheLogout) {
    const std::string url = "http://pictures.invalid/bob.png";
    http.reply("bob.png", "pixels");
    http.reply("importfriendfb.php", R"({"5": "bob"})");
    http.reply("loadfriend2.php", R"([{"userid": "bob", "name": "Guest1"}])");
    logInAs("77", Json::list({Json::object({{"friendId", 5}, {"friendName", "Bob"}, {"friendPicUrl", url}})}).dump());

    RandomFriendsManager& friends = services().randomFriendsManager;
    friends.recheckFriendsInfo();
    const Card bob = friends.getFriendDatas().at(0);
    EXPECT_EQ(bob->getName(), "Bob");
    // The picture's file is named after the digest of its address and not after the address
    // itself, so no part of the address ends up in the path.
    EXPECT_EQ(bob->getPicPath(), files.getWritablePath() + ".facebook/" + core::md5(url));
    EXPECT_EQ(files.getTextFileContent(bob->getPicPath()), "pixels");

    // While logged in, this call starts the logout, which is complete once the phone has answered.
    facebook().changeFacebookState();
    handlers["setOnFacebookLogoutHandler"]("true");
    EXPECT_FALSE(isRemembered());
    // The Facebook name covers the game's own name without replacing it, so "Guest1" shows again.
    // The player's own card keeps its Facebook id.
    EXPECT_EQ(friends.getFriendDatas().at(0)->getName(), "Guest1");
    EXPECT_EQ(card().getFacebookId(), "77");
}

}  // namespace
}  // namespace player
