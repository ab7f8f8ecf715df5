// Signing in to an account whose cloud copy no game could have written, against the server program on loopback. The
// game must take only what a game signed in to that account could have written, and the server must take whatever it
// sends afterwards.

#include "app/cloud_accounts.h"
#include "board/level/level_manager.h"
#include "core/server_limits.h"
#include "desktop/facebook/facebook_stand_in.h"
#include "harness/saved_profile.h"
#include "support/log_capture.h"

namespace app {
namespace {

using testing::IsEmpty;

class ForgedCopy : public CloudAccounts {
protected:
    /// Signs in to an account whose copy is `user`, and starts the game again.
    void signIn(Phone& phone, std::string_view account, const std::string& user) const {
        forgeCopy(phone, account, user);
        phone.signIn(account);
        phone.game.restart();
        phone.game.run(1);
    }
};

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(ForgedCopy, ACopyThatNamesAnotherAccountIsStillTheOneSignedInTo) {
    Phone vic(address, 1);
    vic.signIn("vic");
    vic.reach(5, 500, 0);
    forgeCopy(vic, "mia", fmt::format(R"({{"info": "{}", "curLevel": 9, "coin": 900}})", desktop::facebookIdOf("vic")));

    Phone phone(address, 2);
    phone.signIn("mia");
    phone.profile().wallet.addCoin(100);  // Earned after the merge.
    phone.game.run(1);
    phone.game.restart();
    phone.game.run(1);

    EXPECT_EQ(phone.profile().identity.getFacebookInfo().getFacebookId(), desktop::facebookIdOf("mia"));
    EXPECT_EQ(phone.profile().wallet.getCoin(), 1000);
    EXPECT_EQ(harness::savedProfile(phone.game.host())["info"].textOr(), desktop::facebookIdOf("mia"));
    EXPECT_EQ(cloudCopy("mia")["coin"].integer(), 1000);
    EXPECT_EQ(cloudCopy("mia")["info"].textOr(), desktop::facebookIdOf("mia"));
    EXPECT_EQ(cloudCopy("vic")["coin"].integer(), 500) << "Vic's copy is left alone";
}

TEST_F(ForgedCopy, TextsThatTheServerWouldRefuseAreNotTakenAndTheProfileKeepsItsId) {
    struct Case {
        std::string user;
        bool keepsOwnId;
    };
    const std::string taken = R"("id": "c0ffee-1", "curLevel": 2)";
    // Lives sent (type 2), which the game tells the server of again until it confirms them.
    std::string strangers;
    for (int stranger = 0; stranger < 6000; ++stranger) {
        strangers += fmt::format(R"({{"userid": "p{}", "type": 2}}, )", stranger);
    }
    // A picture path, or a show id, that the game's escaping makes three times as long.
    const std::string path = repeated("/", 400'000);
    // As many answers as a game can owe, each to an id of quotes, which cost twelve bytes each in the game's upload.
    std::string quoted;
    for (int owed = 0; owed < core::kMostOwedAnswers; ++owed) {
        quoted += fmt::format(R"({{"userid": "{}{:04}", "type": 2}}, )", repeated("\\\"", 60), owed);
    }
    const Case cases[] = {
        {fmt::format(R"({{"id": "{}", "curLevel": 2}})", repeated("x", 5000)), true},
        {R"({"id": "ann#1", "curLevel": 2})", true},
        {R"({"id": "ann\u0007\u001b", "curLevel": 2})", true},
        {fmt::format(R"({{{}, "mailArray": [{{"userid": "bo#b", "type": 2}}, {{"userid": "", "type": 2}}]}})", taken),
         false},
        {fmt::format(R"({{{}, "mailArray": [{}{{"userid": "bob", "type": 2}}]}})", taken, strangers), false},
        {fmt::format(R"({{{}, "mailArray": [{}{{"userid": "bob", "type": 2}}]}})", taken, quoted), false},
        {fmt::format(R"({{{}, "iconName": "{}"}})", taken, path), false},
        {fmt::format(R"({{{}, "showId": "{}"}})", taken, path), false},
    };
    std::uint64_t seed = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.user.substr(0, 100));
        Phone phone(address, ++seed);
        const std::string ownId = phone.profile().identity.getId();
        signIn(phone, fmt::format("account{}", seed), test.user);

        EXPECT_THAT(refusedPosts(phone), IsEmpty());
        EXPECT_EQ(phone.profile().identity.getId(), test.keepsOwnId ? ownId : "c0ffee-1");
    }
}

TEST_F(ForgedCopy, ACopyThatCannotBeReadCountsAsNoCopySoTheSignInGoesOnAndTheProfileReplacesIt) {
    const std::string_view cases[] = {"nested past the reader's depth", "a lone surrogate"};
    const std::string unreadable[] = {
        R"({"curLevel": 9, "coin": 5, "deep": )" + repeated("[", 100) + repeated("]", 100) + "}",
        R"({"curLevel": 9, "coin": 5, "name": "\ud800"})",
    };
    for (std::size_t test = 0; test < std::size(cases); ++test) {
        SCOPED_TRACE(cases[test]);
        const std::string account = fmt::format("account{}", test);
        Phone guest(address, test + 1);
        guest.reach(7, 300, 0);
        const support::LogCapture log;
        signIn(guest, account, unreadable[test]);

        EXPECT_TRUE(log.contains("the cloud copy cannot be read")) << "told";
        EXPECT_EQ(guest.profile().identity.getFacebookInfo().getFacebookId(), desktop::facebookIdOf(account));
        EXPECT_TRUE(guest.player().social.isFacebookLoginFinish);
        const core::JsonReader saved = harness::savedProfile(guest.game.host());
        EXPECT_EQ(saved["curLevel"].integer(), 7);
        EXPECT_EQ(saved["coin"].integer(), 300) << "no first-login gift either";
        EXPECT_EQ(cloudCopy(account)["curLevel"].integer(), 7);
        EXPECT_EQ(cloudCopy(account)["coin"].integer(), 300);
        EXPECT_THAT(refusedPosts(guest), IsEmpty());

        // The account can be signed in to again, and gives what the guest had.
        Phone other(address, test + 10);
        other.signIn(account);
        EXPECT_EQ(other.profile().progress.getCurLevel(), 7);
    }
}

TEST_F(ForgedCopy, KindsThatTheGameHasNotAreDroppedSoTheSaveStaysAsSmallAsAGamesCan) {
    struct Case {
        std::string_view key;
        std::string record;  ///< With 30,000 made-up kinds, and one that the game has.
        std::string kept;
    };
    // A unit expires a day after its grant, so one that a game holds lies less than a day after its clock, whose
    // virtual time starts at 1,800,000,000.
    const std::string unit = std::to_string(core::Seconds{1'800'000'000} + core::kHour);
    const auto madeUp = [](std::string_view entry) {
        std::string kinds;
        for (int kind = 10'000; kind < 40'000; ++kind) kinds += fmt::format(R"("{}": {}, )", kind, entry);
        return kinds;
    };
    const Case cases[] = {
        {"energyBag", "{" + madeUp(R"({"num": 0})") + R"("7": {"num": 3}})", R"({"7":{"num":3}})"},
        {"limitTool", "{" + madeUp("[" + unit + "]") + R"("4": [)" + unit + "]}", R"({"4":[)" + unit + "]}"},
    };
    std::uint64_t seed = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        Phone phone(address, ++seed);
        const std::string account = fmt::format("account{}", seed);
        signIn(phone, account, fmt::format(R"({{"curLevel": 2, "{}": {}}})", test.key, test.record));

        EXPECT_THAT(refusedPosts(phone), IsEmpty());
        EXPECT_EQ(harness::savedProfile(phone.game.host())[test.key].dump(), test.kept);
        EXPECT_EQ(cloudCopy(account)[test.key].dump(), test.kept);
    }
}

TEST_F(ForgedCopy, ALevelPastTheMapIsNotTakenNorDoesItWinTheMerge) {
    struct Case {
        int cloudLevel;  ///< Of a copy with 5 coins, beside a guest with 300.
        int guestsLevel;
        bool isTaken;
    };
    // A game that has won every main level has the last one current, with the gate after it closed.
    const Case cases[] = {{9999, 1, false},
                          {10'000, 12, false},
                          {board::kLastMainLevel + 1, 12, false},
                          {board::kLastMainLevel, 12, true}};
    std::uint64_t seed = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cloudLevel);
        Phone guest(address, ++seed);
        guest.reach(test.guestsLevel, 300, 0);
        const std::string account = fmt::format("account{}", seed);
        signIn(guest, account, fmt::format(R"({{"curLevel": {}, "isLocked": true, "coin": 5}})", test.cloudLevel));

        EXPECT_THAT(refusedPosts(guest), IsEmpty());
        const core::JsonReader saved = harness::savedProfile(guest.game.host());
        EXPECT_EQ(saved["curLevel"].integer(), test.isTaken ? test.cloudLevel : test.guestsLevel);
        EXPECT_EQ(saved["coin"].integer(), test.isTaken ? 5 : 300);
        EXPECT_EQ(cloudCopy(account)["coin"].integer(), test.isTaken ? 5 : 300);
    }
}

TEST_F(ForgedCopy, AnotherAccountsCopyLeavesNothingOfTheFormerAccountWhereItIsSilent) {
    Phone phone(address, 1);
    phone.signIn("bob");
    for (int level = 1; level <= 20; ++level) phone.profile().progress.getLevelInfo(level) = {false, 1000, 3};
    phone.reach(21, 4321, 0);
    phone.signOut();
    signIn(phone, "mia", R"({"curLevel": 3, "coin": true})");

    for (const auto& [name, user] :
         {std::pair("cloud", cloudCopy("mia")), std::pair("file", harness::savedProfile(phone.game.host()))}) {
        EXPECT_EQ(user["curLevel"].integer(), 3) << name;
        EXPECT_EQ(user["coin"].integer(), 0) << name;
        EXPECT_EQ(user["levelInfo"]["data"].dump(),
                  R"([{"lock":false,"score":0,"starNum":0},{"lock":false,"score":0,"starNum":0},)"
                  R"({"lock":false,"score":0,"starNum":0}])")
            << name;
    }
    EXPECT_EQ(cloudCopy("bob")["coin"].integer(), 4321);
}

}  // namespace
}  // namespace app
