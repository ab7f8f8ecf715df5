/*
 * Checks the gate between two pages of the map, which opens with enough stars, for diamonds or
 * with the help of friends. Most tests place the player at the second gate after level 30, act on
 * the door or the unlock popup, and then look at the progress and the diamonds. Repeated taps, a
 * rebuilt page and a gate that has vanished must neither charge twice nor lose a payment. The door
 * of the last page leads nowhere.
 */
#include "screens/map/map_fixture.h"
#include "screens/map/page/layer_unlock.h"

namespace screens {
namespace {

using testing::ElementsAre;

class PageGate : public MapScreens {
protected:
    /// At the second gate, one star short, with the unlock popup open.
    void arriveShortOfStars(int diamonds) {
        harness::reachGate(game, 2, 29);
        profile().wallet.addDiamond(diamonds - profile().wallet.getDiamond());
        comeBackFrom(30);
        game.waitFor<LayerUnlock>();
        game.run(1);
    }
    // Waits for the page change and expects level 31, the first button of page 3, to be centred
    // and open. Being exactly there also shows that the gate was passed once and not twice.
    void expectThrough() {
        game.run(kPageChange);
        EXPECT_EQ(profile().progress.getCurLevel(), 31);
        EXPECT_FALSE(profile().progress.needUnlock());
        EXPECT_EQ(page().getMapType(), 3);
        EXPECT_TRUE(isCentred(button(1)));
        EXPECT_FALSE(button(1).isLocked());
    }
};

TEST_F(PageGate, OpensOnArrivalWithEnoughStarsAndStaysOpenAfterARestart) {
    harness::reachGate(game, 2, 30);
    comeBackFrom(30);
    // The door is about to open by itself, so other popups have to wait.
    EXPECT_FALSE(page().enablePop());
    game.run(1);
    expectThrough();
    game.restart();
    // Read after the restart, so the opened gate must have been saved and not only shown.
    EXPECT_EQ(profile().progress.getCurLevel(), 31);
    EXPECT_FALSE(profile().progress.levelInfo(31).lock);
}

TEST_F(PageGate, FromTheCoverItWaitsForATapAndOpensOnceForMany) {
    harness::reachGate(game, 2, 30);
    game.run(3);
    game.tapText(res::text::play);
    game.run(3);
    EXPECT_TRUE(isCentred(door(kExitDoor)));
    EXPECT_TRUE(profile().progress.needUnlock());
    // The taps come faster than the door opens. Only the first may count, as expectThrough() would
    // notice a further step.
    for (int tap = 0; tap < 4; ++tap) {
        game.tap(door(kExitDoor));
        game.run(0.15);
    }
    expectThrough();
}

TEST_F(PageGate, StaysShutBeforeThePagesLastLevelIsWon) {
    // Level 30 is reached here but not won, so there is no gate to open and no popup to show.
    showMapAt(30);
    game.tap(door(kExitDoor));
    game.run(kPageChange);
    EXPECT_EQ(page().getMapType(), 2);
    EXPECT_FALSE(game.find<LayerUnlock>());
}

TEST_F(PageGate, ADoorTapDuringTheArrivalGivesOnePopupAndOnePayment) {
    harness::reachGate(game, 2, 29);
    profile().wallet.addDiamond(100 - profile().wallet.getDiamond());
    comeBackFrom(30);
    // Still before the popup that the arrival opens by itself. The tap brings it early, and the
    // wait below gives the second one time to appear if it were going to.
    game.run(0.7);
    game.tap(door(kExitDoor));
    ASSERT_TRUE(game.find<LayerUnlock>());
    game.run(1.5);
    EXPECT_EQ(game.findAll<LayerUnlock>().size(), 1U);
    EXPECT_TRUE(game.findLabel("29/30"));

    game.tapText(res::text::unlock_pass);
    // Short enough for the second tap to meet the popup while the first payment is being handled.
    // A single payment of 25 leaves 75.
    game.run(0.22);
    game.tapText(res::text::unlock_pass);
    expectThrough();
    EXPECT_EQ(profile().wallet.getDiamond(), 75);
}

TEST_F(PageGate, TooFewDiamondsOrHelpersLeadToTheShopAndToAsking) {
    // Two willing friends are one too few, and the third has not agreed to help.
    for (const char* name : {"Mia", "Ken"}) harness::addFriend(game, name, 40).setEnableUnlock(true);
    harness::addFriend(game, "Idle", 40);
    // One diamond short of the price of 25.
    arriveShortOfStars(24);
    for (const auto key : {res::text::unlock_pass, res::text::unlock_ask}) {
        game.tapText(key);
        game.run(0.5);
    }
    EXPECT_THAT(opened, ElementsAre("diamonds", "ask"));
    EXPECT_EQ(profile().wallet.getDiamond(), 24);
    EXPECT_TRUE(profile().progress.needUnlock());
}

TEST_F(PageGate, ThreeHelpersOpenItAndAreAnswered) {
    for (const char* name : {"Mia", "Ken", "Zoe"}) harness::addFriend(game, name, 40).setEnableUnlock(true);
    // No diamonds, so only the three helpers can open the gate.
    arriveShortOfStars(0);
    game.tapText(res::text::unlock_open);
    expectThrough();
    EXPECT_FALSE(game.http().requestsTo("receiveunlock.php").empty());
}

TEST_F(PageGate, APaymentCountsThoughThePageWasRebuiltUnderThePopup) {
    arriveShortOfStars(25);
    // Replaces the page that the popup was opened from. The payment must open the door on the new
    // page.
    hub().refreshMap();
    game.run(kPageChange);
    game.tapText(res::text::unlock_pass);
    expectThrough();
    EXPECT_EQ(profile().wallet.getDiamond(), 0);
}

TEST_F(PageGate, NothingIsPaidForAGateThatHasGoneMeanwhile) {
    arriveShortOfStars(25);
    // Removes the gate while its popup is still open. A tap on pay then only closes the popup: the
    // diamonds and the level stay as they were.
    profile().progress.setLock(false);
    game.tapText(res::text::unlock_pass);
    game.waitUntilGone<LayerUnlock>();
    EXPECT_EQ(profile().wallet.getDiamond(), 25);
    EXPECT_EQ(profile().progress.getCurLevel(), 30);
}

TEST_F(PageGate, TheLastPageHasNone) {
    // Page 34 ends with level 34 * 15 = 510, the last one. Even with plenty of stars the level
    // stays at 510.
    harness::reachGate(game, 34, 1500);
    comeBackFrom(510);
    game.tap(door(kExitDoor));
    game.run(kPageChange);
    EXPECT_TRUE(game.findPicture(res::COMINGSOON));
    EXPECT_TRUE(isCentred(button(15)));
    EXPECT_EQ(profile().progress.getCurLevel(), 510);
}

}  // namespace
}  // namespace screens
