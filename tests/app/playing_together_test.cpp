// Whole games against the real server, played by taps.

#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "harness/harness.h"
#include "harness/map_play.h"
#include "harness/shared_server.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "res/map.h"
#include "res/social.h"
#include "res/ui.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/map/map_scene.h"
#include "screens/map/page/map_door.h"
#include "screens/social/scores/leader_board.h"
#include "ui/services.h"

namespace {

using harness::SharedServer;
using testing::Contains;
using testing::IsSupersetOf;

/// Somebody with a game and a data folder of their own.
class Person {
public:
    // The name is saved and the game run briefly at once, because others look this person up by
    // name on the server without any further step here.
    Person(const std::string& name, harness::Options options) : game(std::move(options)) {
        profile().identity.setName(name);
        profile().saveProfile();
        game.step(2);
    }

    player::Services& player() const { return game.game().player(); }
    player::UserData& profile() const { return player().userData; }
    // Several games live in one process, so this person's game is made the active one before its
    // interface is used.
    ui::CustomManager& hub() const {
        game.activate();
        return game.game().ui().customManager;
    }
    std::string id() const { return profile().identity.getId(); }
    // Counts the energy bags received, not the hearts left to play with.
    int lives() const { return profile().energyBags.getEnergyBagNum(core::ToolType::energy1); }
    int mails() const { return player().requestManager.getRequestCount(); }

    static constexpr double kSettle = 1.5;

    void settle() { game.run(kSettle); }
    void tapText(std::string_view key) {
        game.tapText(key);
        settle();
    }
    void tapPicture(std::string_view picture) {
        game.tapPicture(picture);
        settle();
    }

    // Stops after five popups, so one that will not close cannot hang the test.
    void closePopups() {
        for (int popups = 0; popups < 5 && hub().getLayerGray(); ++popups) {
            game.back();
            settle();
        }
    }
    /// Starts the game anew, which is when news of friends is fetched, and goes to the map.
    void comeBack() {
        game.restart();
        harness::waitForCover(game);
        tapText(res::text::play);
        game.waitFor<screens::MapScene>();
        // Gives popups that open on arrival time to appear, so that they can be closed before the
        // next tap.
        game.run(3);
        closePopups();
    }
    void answerMail(std::string_view button) {
        comeBack();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GT(mails(), 0);
        tapPicture(res::MAILBOX);
        tapText(button);
    }
    void askForLives() {
        hub().addLayerEnergy();
        settle();
        tapPicture(res::ENERGY1);
        tapText(res::text::send_request);
    }
    void logInFromCover(std::string_view account) { harness::signInFromCover(game, account, kSettle); }

    /// Leaves the result popup open, and gives the score as the strip writes it.
    std::string winFirstLevel() {
        playtest::LevelDriver driver(game);
        driver.open(1);
        driver.playToEnd();
        game.waitFor<screens::LayerEndVictory>(60);
        game.run(5);
        // Formatted by the same function as the strip, so the text can be compared with what a
        // label shows.
        return screens::convertScore(profile().progress.levelInfo(1).score);
    }
    std::vector<std::string> scoreStrip() { return harness::shownTexts(game.waitFor<screens::LeaderBoard>()); }

    harness::Harness game;
};

class PlayingTogether : public testing::Test {
protected:
    // Declared before the people, whose games hold a pointer to it, so it is destroyed after them.
    SharedServer server;
    Person ann{"Ann", {.sharedServer = &server}};
    Person bob{"Bob", {.seed = 2, .sharedServer = &server}};
};

TEST_F(PlayingTogether, StrangersBecomeFriendsTradeALifeAndSeeEachOthersScores) {
    ann.comeBack();
    ann.tapPicture(res::PLUSSPRITE);
    ann.tapPicture(res::FRIENDICON);
    ann.tapText(res::text::addFriend);
    ASSERT_TRUE(ann.game.findLabel("Bob"));
    ann.game.tap(*ann.game.findLabel("Bob"));
    ann.tapText(res::text::send_request);

    bob.answerMail(res::text::mail_accept);
    bob.askForLives();
    ann.answerMail(res::text::mail_accept);
    // Ann wins before Bob does, so her score is already on the server when his strip is read.
    const std::string annsScore = ann.winFirstLevel();

    bob.answerMail(res::text::accept_all);
    EXPECT_EQ(bob.lives(), 1);
    const std::string bobsScore = bob.winFirstLevel();
    EXPECT_THAT(bob.scoreStrip(), IsSupersetOf({std::string("Ann"), annsScore, bobsScore}));

    ann.comeBack();
    ann.hub().addLayerStart(1);
    ann.settle();
    EXPECT_THAT(ann.scoreStrip(), IsSupersetOf({std::string("Bob"), annsScore, bobsScore}));
    // Both have now fetched their mail anew, so the sum of zero means that no request came back
    // after it was answered.
    bob.comeBack();
    EXPECT_EQ(ann.mails() + bob.mails(), 0);
}

TEST_F(PlayingTogether, AnswersGivenWhileTheServerIsDownAreReplayedAndCountOnce) {
    server.makeFriends(ann.id(), bob.id());
    // The mail is fetched while the server runs, and only the answer meets a dead one. The server
    // is back before the next step, but the answer waits for that person's next start.
    const auto answerWithoutServer = [this](Person& person) {
        person.comeBack();
        server.stop();
        person.tapPicture(res::MAILBOX);
        person.tapText(res::text::mail_accept);
        server.start();
    };
    bob.comeBack();
    bob.askForLives();

    answerWithoutServer(ann);
    bob.comeBack();
    // Ann has not come back yet, so her answer is still unsent and Bob must find nothing.
    EXPECT_EQ(bob.mails(), 0);
    ann.comeBack();
    EXPECT_EQ(ann.mails(), 0);

    answerWithoutServer(bob);
    // The first visit replays Bob's answer. The second would show a life counted twice, as 2
    // instead of 1.
    for (int visit = 0; visit < 2; ++visit) {
        ann.comeBack();
        bob.comeBack();
        EXPECT_EQ(bob.lives(), 1);
        EXPECT_EQ(ann.mails() + bob.mails(), 0);
    }
    // One request fails and one replays it. A third would mean that the game had not forgotten an
    // answered mail.
    EXPECT_EQ(ann.game.http().requestsTo("sendlife.php").size(), 2U);
    EXPECT_EQ(bob.game.http().requestsTo("receivelife.php").size(), 2U);
}

TEST_F(PlayingTogether, ThreeFriendsOpenAGate) {
    Person cat("Cat", {.seed = 3, .sharedServer = &server});
    Person dan("Dan", {.seed = 4, .sharedServer = &server});
    for (const Person* helper : {&bob, &cat, &dan}) server.makeFriends(ann.id(), helper->id());
    // The first page's gate asks for no stars.
    ann.profile().progress.setCurLevel(30);
    // Sets level and lock directly, so the gate is reached without playing the levels before it.
    ann.profile().progress.setLock(true);
    const auto goToGate = [this] {
        ann.comeBack();
        ann.game.tap(*ann.game.find<screens::MapDoor>([](const auto& door) { return door.tag() == 16; }));
        ann.settle();
    };

    goToGate();
    ann.tapText(res::text::unlock_ask);
    ann.tapText(res::text::send_request);
    bob.answerMail(res::text::mail_accept);
    cat.answerMail(res::text::accept_all);
    goToGate();
    // Two of the three helpers have answered, one by the single button and one by the button for
    // all. The gate must not offer to open yet.
    EXPECT_FALSE(ann.game.findText(res::text::unlock_open));

    dan.answerMail(res::text::mail_accept);
    goToGate();
    ann.tapText(res::text::unlock_open);
    EXPECT_EQ(ann.profile().progress.getCurLevel(), 31);

    // The help is used up, even though a helper's game posts its answer once more.
    bob.comeBack();
    ann.profile().progress.setLock(true);
    ann.profile().progress.setCurLevel(45);
    ann.comeBack();
    EXPECT_EQ(ann.player().randomFriendsManager.getUnlockFriendDatas().size(), 3U);
}

TEST(CloudCopy, MovesToANewDataFolderOverRealSockets) {
    SharedServer server;
    // Gives an address for real connections, where the other tests hand the server to the game
    // directly.
    const std::string address = server.listen();
    // Quotes, an ampersand, plus, percent and non-ASCII letters all need escaping in a form or in
    // JSON, so a slip in either would change the name compared below.
    const std::string name = "Ann & \"さくら\" +100%";
    Person oldPhone(name, {.server = address});
    oldPhone.logInFromCover("ann");
    oldPhone.profile().progress.setCurLevel(9);
    oldPhone.profile().wallet.addCoin(1234);
    // Gives the old phone time to send its progress before another one logs in to the same
    // account.
    oldPhone.settle();
    server.addPlayer("bob", "Bob");
    server.makeFriends(oldPhone.id(), "bob");

    Person newPhone("Guest", {.seed = 2, .server = address});
    newPhone.logInFromCover("ann");
    // Friends are fetched at a start, so the list checked below needs one after the login.
    newPhone.comeBack();
    EXPECT_TRUE(newPhone.player().facebookManager.hasFacebookLogin());
    EXPECT_EQ(newPhone.id(), oldPhone.id());
    EXPECT_EQ(newPhone.profile().identity.getName(), name);
    EXPECT_EQ(newPhone.profile().progress.getCurLevel(), 9);
    EXPECT_EQ(newPhone.profile().wallet.getCoin(), oldPhone.profile().wallet.getCoin());
    EXPECT_EQ(newPhone.profile().wallet.getDiamond(), oldPhone.profile().wallet.getDiamond());
    EXPECT_THAT(player::gameIdsOf(newPhone.player().randomFriendsManager.getFriendDatas()), Contains("bob"));

    // Another account on the same server must start at level 1, which shows that the copy belongs
    // to the account.
    Person stranger("Guest", {.seed = 3, .server = address});
    stranger.logInFromCover("somebody else");
    EXPECT_EQ(stranger.profile().progress.getCurLevel(), 1);
}

}  // namespace
