/*
 * Exercises what lies over the map: the counters, the event icons, the plus bar, promotions and
 * the page chooser. Icons follow the profile and the server's time only when they are laid out
 * again, so the tests change the state first and then ask for a layout. What has no icon of its
 * own is offered in the plus bar. An icon or picture that is looked up and not found answers null,
 * which the checks use directly.
 */
#include "screens/map/chooser/item_cell.h"
#include "screens/map/chooser/layer_choose.h"
#include "screens/map/hud/layer_main_frame.h"
#include "screens/map/hud/main_frame_icon.h"
#include "screens/map/map_fixture.h"
#include "ui/widgets/topfactor_sprite.h"

namespace screens {
namespace {

using testing::ElementsAre;
using Kind = MainFrameIconKind;

class MapHud : public MapScreens {
protected:
    MainFrameIcon* icon(Kind kind) { return game.waitFor<LayerMainFrame>().getIcon(kind); }
    void tapAndWait(const engine::Node& node) {
        game.tap(node);
        game.run(0.8);
    }
    // A plain layout keeps the icons that stay. With withReCreate they are built anew, and
    // pointers to the old ones become useless. The step lets the change take effect.
    void relayOut(bool withReCreate = false) {
        hub().updateMainFrameIcon(withReCreate);
        game.step();
    }
    // Uses the game's own clock as the server's answer, so the two times agree.
    void learnServerTime() { ui::services().player.serverClock.synchronize(game.clock().now(), game.clock().millis()); }
    // The rows run from page 34 down: page 34 has index 0 and page 1 has index 33.
    ItemCell& row(int page) { return *game.findAll<ItemCell>().at(static_cast<std::size_t>(34 - page)); }
};

TEST_F(MapHud, CountersFollowTheProfileAndOpenTheirShops) {
    makers().layerEnergy = noting("energy");
    showMapAt(1);
    profile().wallet.addCoin(4321 - profile().wallet.getCoin());
    EXPECT_THAT(game.shownTexts(), testing::Contains("4321"));
    profile().wallet.addCoin(12'345'678 - profile().wallet.getCoin());
    game.step();
    EXPECT_THAT(game.shownTexts(), testing::Contains("9999;")) << "the counter stops where its places do";
    EXPECT_EQ(profile().wallet.getCoin(), 12'345'678);

    // Found in the order energy, coins, diamonds, on which the indices 1 and 2 below rely.
    const auto counters = game.findAll<ui::TopfactorSprite>();
    for (const auto* counter : counters) tapAndWait(*counter);
    EXPECT_THAT(opened, ElementsAre("energy", "coins", "diamonds"));
    hub().hideTop({.diamonds = true});
    EXPECT_TRUE(counters[1]->isVisible() && !counters[2]->isVisible());
    // A call without arguments hides nothing, so it brings back what the call before had hidden.
    hub().hideTop();
    EXPECT_TRUE(counters[2]->isVisible());
}

TEST_F(MapHud, IconsComeAndGoOnlyWhenTheyAreLaidOut) {
    showMapAt(20);
    // A handle becomes null when its icon is destroyed, so it can tell whether a layout kept the
    // icon or rebuilt it.
    const engine::Handle<MainFrameIcon> star = icon(Kind::star);
    learnServerTime();
    game.step();
    // Knowing the time is not enough; the icon waits for the next layout.
    EXPECT_FALSE(icon(Kind::signin));
    relayOut();
    EXPECT_TRUE(icon(Kind::signin) && star);

    // With the reward taken, the icon has no reason to stay and moves to the plus bar. The star is
    // gone as well, because this layout rebuilds the icons.
    profile().daily.acceptDailyReward();
    hub().hideIcon(ui::MapIcon::signin);
    relayOut(true);
    EXPECT_FALSE(icon(Kind::signin) || star);
    EXPECT_TRUE(game.findPicture(res::SIGNIN)) << "on its way into the plus bar";
    game.run(2);
    EXPECT_FALSE(game.findPicture(res::SIGNIN));
}

TEST_F(MapHud, AFullHouseOfIconsFitsAboveTheBottomButtonsWithoutOverlap) {
    harness::announceEverything(game, core::kDay);
    showMapAt(100);
    const auto icons = game.findAll<MainFrameIcon>();
    EXPECT_GE(icons.size(), 17U);
    for (const auto* one : icons) {
        EXPECT_GT(one->worldBox().y, game.findPicture(res::SETTINGBTN)->worldBox().top());
        // Compares every pair and lets out only the icon with itself, which would overlap by
        // nature.
        for (const auto* other : icons) EXPECT_TRUE(one == other || !one->worldBox().intersects(other->worldBox()));
    }
    EXPECT_GT(icon(Kind::fishAdv)->position().y, icon(Kind::star)->position().y);
}

TEST_F(MapHud, ACountdownShowsHoursUnderTwoDaysAndRemovesItsIconAtTheEnd) {
    // The thirty seconds to spare keep the label at 26:00 while the map opens. The seconds are
    // left out of the check because they depend on how long that takes.
    harness::announceEverything(game, 26 * core::kHour + 30);
    showMapAt(100);
    EXPECT_THAT(harness::shownTexts(*icon(Kind::cakeCopy)), ElementsAre(testing::StartsWith("26:00:")));
    game.clock().advance(27 * core::kHour);
    game.step(3);
    for (const Kind kind : {Kind::levelCopy, Kind::vsCopy, Kind::cakeCopy}) EXPECT_FALSE(icon(kind));
}

TEST_F(MapHud, ThePlusBarOffersWhatHasNoIconAndFoldsAtAnyTouch) {
    makers().layerMailBox = noting("mail");
    // With the time known and the reward already taken, the sign-in gets no icon and is found in
    // the bar.
    learnServerTime();
    profile().daily.acceptDailyReward();
    showMapAt(3);
    // Kept for the whole test, so the plus button has to survive the bar's folding and unfolding.
    const engine::Node& plus = *game.findPicture(res::PLUSSPRITE);
    tapAndWait(plus);
    EXPECT_TRUE(game.findPicture(res::SIGNIN));
    tapAndWait(*game.findPicture(res::MAILBOX));
    EXPECT_FALSE(game.findPicture(res::BAGGAGE));

    harness::addFriend(game, "Mia", 40);
    player::Services& player = ui::services().player;
    // A waiting request gives the mailbox an icon of its own, so the bar no longer offers it.
    player.requestManager.addRequest(player.social.friends.back(), frame::MessageType::askForLife);
    tapAndWait(plus);
    EXPECT_TRUE(game.findPicture(res::BAGGAGE) && !game.findPicture(res::MAILBOX));
    // The touch that folds the bar still reaches the level button under it, which opens the start
    // of level 3.
    tapAndWait(button(3));
    EXPECT_FALSE(game.findPicture(res::BAGGAGE));
    EXPECT_THAT(opened, ElementsAre("mail", "start 3"));
}

TEST_F(MapHud, PromotionsOpenOnTheMapButNotAtTheGate) {
    makers().layerSignin = noting("sign-in");
    learnServerTime();
    harness::reachGate(game, 2, 0);
    comeBackFrom(30);
    game.run(0.5);
    EXPECT_THAT(opened, testing::IsEmpty());

    // Takes the gate away, after which the same promotion may open.
    profile().progress.setLock(false);
    showMapAt(31);
    game.run(0.5);
    EXPECT_THAT(opened, ElementsAre("sign-in"));
}

TEST_F(MapHud, TheChooserGoesOnlyToPagesReached) {
    showMapAt(20);
    tapAndWait(*icon(Kind::star));
    EXPECT_TRUE(isCentred(row(2)));
    // Fifteen levels with three stars each make the 45.
    EXPECT_THAT(harness::shownTexts(row(1)), ElementsAre("Lv. 1 - 15", "30/45"));
    // Page 3 is not reached at level 20. The tap closes the chooser and its dimmer but leaves the
    // map on page 2.
    tapAndWait(row(3));
    EXPECT_FALSE(game.find<LayerChoose>() || hub().getLayerGray());
    EXPECT_EQ(page().getMapType(), 2);

    tapAndWait(*icon(Kind::star));
    // A drag scrolls the list and must not count as a tap, which would close the chooser.
    game.drag(middle(), middle() + engine::Vec2{0, 40});
    game.run(3);
    ASSERT_TRUE(game.find<LayerChoose>());
    tapAndWait(row(1));
    game.run(1);
    EXPECT_EQ(page().getMapType(), 1);
}

}  // namespace
}  // namespace screens
