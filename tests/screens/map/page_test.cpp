/*
 * Checks the map page from its geometry up to its navigation. Most tests set progress, show the
 * map, send touches or run the game's clock, and then read the page's nodes and the screens noted
 * in `opened`. The tests of designs and of arrival targets ask the models directly, with no page
 * shown. Checks made part-way through an animation depend on the exact seconds run before them.
 */
#include <fmt/format.h>

#include "screens/map/map_fixture.h"
#include "screens/map/page/map_design.h"
#include "screens/social/widgets/avator_sprite.h"

namespace screens {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

using MapPage = MapScreens;

/// From a button, a place beside it where there is none.
constexpr Vec2 kGrass{-150, -150};

// The path has 17 points: the entrance door, fifteen buttons in level order and the exit door.
// Neighbours must lie less than 280 apart, and any two points, neighbours or not, more than 115.
TEST_F(MapPage, EveryDesignHasFifteenButtonsThatLeadFromDoorToDoorWithoutTouching) {
    for (int number = 1; number <= kDesignCount; ++number) {
        SCOPED_TRACE(number);
        std::vector<Vec2> way{designOf(number).entranceDoor};
        for (const auto [x, y] : ui::services().player.levels.getMapPos(fmt::format("map{}.txt", number))) {
            way.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
        way.push_back(designOf(number).exitDoor);
        ASSERT_EQ(way.size(), 17U);
        for (std::size_t i = 1; i < way.size(); ++i) {
            EXPECT_LT(distance(way[i], way[i - 1]), 280) << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_GT(distance(way[i], way[j]), 115) << i << " and " << j;
        }
    }
}

TEST_F(MapPage, TheArrivalAimsAtTheNextButtonOrAtTheExitDoorWhereTheGateWaits) {
    struct Case {
        int current;
        bool isGatePending;
        int locate;
        bool moveToNext;
        int tag;
    };
    // A page holds fifteen levels, so level 30 is tag 15 and level 31 is tag 1 of the next page.
    // Moving on from 30 therefore aims at the exit door, and so does a gate pending at 30. In the
    // fifth case the gate waits at 45, so level 30 is an ordinary button again.
    const Case cases[] = {
        {31, false, 30, true, kExitDoor}, {30, true, 30, false, kExitDoor}, {30, false, 29, true, 15},
        {30, false, 30, false, 15},       {45, true, 30, false, 15},        {31, false, 31, false, 1},
    };
    for (const auto [current, isGatePending, locate, moveToNext, tag] : cases) {
        SCOPED_TRACE(testing::Message() << current << " " << isGatePending << " " << locate << " " << moveToNext);
        profile().progress.setCurLevel(current);
        profile().progress.setLock(isGatePending);
        navigation().setLocateLevel(locate);
        navigation().setMoveToNextEnabled(moveToNext);
        EXPECT_EQ(navigation().getLevelTag(), tag);
    }

    // Only the first return after level 5 asks for a name; the cover's Play locates the current level itself.
    profile().progress.setCurLevel(6);
    for (const auto& [locate, isDue] : {std::pair{5, true}, {6, false}, {4, false}}) {
        navigation().setLocateLevel(locate);
        EXPECT_EQ(navigation().isEditGuideBoxShow(), isDue) << locate;
    }
    // With level 7 reached, a return to level 5 is a replay and no name is asked.
    profile().progress.setCurLevel(7);
    navigation().setLocateLevel(5);
    EXPECT_FALSE(navigation().isEditGuideBoxShow());
}

TEST_F(MapPage, OnlyATapOnAnOpenButtonStartsItsLevel) {
    showMapAt(18);
    // Level 18 is button 3 of the second page, so button 4 is level 19, not yet open, and button 2
    // is level 17.
    game.tap(button(4));
    game.drag(button(3).worldPosition(), button(3).worldPosition() + Vec2{20, 0});
    EXPECT_TRUE(isCentred(button(3))) << "a drag does not start on a button";
    EXPECT_THAT(opened, IsEmpty());

    // A cancelled touch ends without a release and must not count as a tap.
    game.input().touchDown(button(3).worldPosition());
    game.input().cancelTouches();
    EXPECT_THAT(opened, IsEmpty());
    game.tap(button(2));
    EXPECT_THAT(opened, ElementsAre("start 17"));
}

TEST_F(MapPage, ADragMovesThePageButNotOutOfSight) {
    showMapAt(1);
    const Vec2 before = page().position();
    game.drag(middle() + kGrass, middle() + kGrass + Vec2{-60, 40});
    EXPECT_NEAR(distance(page().position(), before + Vec2{-60, 40}), 0, 0.1);

    // Eight drags ask for far more than the page may move, so the edges show the limit and not the
    // distance dragged.
    for (int i = 0; i < 8; ++i) game.drag({450, 800}, {150, 300});
    EXPECT_NEAR(page().boundingBox().right(), 500, 0.1);
    EXPECT_NEAR(page().boundingBox().top(), 800, 0.1);
}

TEST_F(MapPage, PinchAndWheelZoomWithinLimits) {
    showMapAt(1);
    engine::Input& input = game.input();
    input.touchDown(middle(), 0);
    input.touchDown(middle() + Vec2{100, 0}, 1);
    input.touchMove(middle() + Vec2{120, 0}, 1);
    input.touchMove(middle() + Vec2{200, 0}, 1);
    // This lies between the two limits reached by the wheel below, so the pinch is not merely
    // being clamped.
    EXPECT_NEAR(page().scaleX(), 1.2, 0.001);
    input.touchUp(middle() + Vec2{200, 0}, 1);
    input.touchUp(middle(), 0);
    EXPECT_THAT(opened, IsEmpty()) << "the first finger was on a button";

    input.wheel(middle(), 20);
    EXPECT_NEAR(page().scaleX(), 4.0 / 3, 0.001);
    input.wheel(middle(), -20);
    EXPECT_NEAR(page().scaleX(), 0.6, 0.001);
}

TEST_F(MapPage, AFirstWinWalksToTheNextButtonUnlocksItAndOffersItsLevel) {
    harness::reachLevel(game, 15);
    // Progress already stands at 15 here, yet the button is first drawn locked so that the
    // unlocking can be seen.
    comeBackFrom(14);
    const engine::Node& pin = *game.findPicture(res::MAP_PIN_SELF);
    EXPECT_TRUE(button(15).isLocked());
    EXPECT_NEAR(pin.position().x, button(14).position().x, 10);

    // The walk and the unlocking fit in 1.8 seconds, and the level is offered within the next 0.3.
    // Changing the length of either part moves these checks.
    game.run(1.8);
    EXPECT_TRUE(isCentred(button(15)));
    EXPECT_FALSE(button(15).isLocked());
    EXPECT_NEAR(pin.position().x, button(15).position().x, 0.1);
    EXPECT_THAT(opened, IsEmpty());
    game.run(0.3);
    EXPECT_THAT(opened, ElementsAre("start 15"));
}

TEST_F(MapPage, ReachingLevelSixAsksForANameOnce) {
    harness::reachLevel(game, 6);
    for (int visit = 0; visit < 2; ++visit) {
        comeBackFrom(5);
        // Both visits set the same navigation state, so what differs is that the name has already
        // been asked. The first visit offers no level, and the second does.
        EXPECT_EQ(page().enablePop(), visit == 1);
        game.run(2.2);
    }
    EXPECT_THAT(opened, ElementsAre("name", "start 6"));
}

TEST_F(MapPage, DoorsLeadToTheNeighbouringPagesAndOnlyTheCurrentOneZoomsIn) {
    showMapAt(16);
    game.tap(door(kEntranceDoor));
    game.run(0.2);
    // This tap falls in the middle of the page change.
    game.tap(button(1));
    game.run(kPageChange);
    EXPECT_EQ(page().getMapType(), 1);
    // Level 16 is on the second page, so the first page is shown at the smallest scale.
    EXPECT_FLOAT_EQ(page().scaleX(), 0.6F);
    EXPECT_FALSE(page().childByTag(kEntranceDoor));
    EXPECT_THAT(opened, IsEmpty()) << "no tap counts while the curtain moves";

    game.tap(door(kExitDoor));
    game.run(kPageChange);
    EXPECT_EQ(page().getMapType(), 2);
    EXPECT_TRUE(isCentred(button(1)));
}

TEST_F(MapPage, OnlyARefreshWithoutAPageRebuildsThePageOnShow) {
    showMapAt(20);
    // The handle turns false once its page is gone, which tells a rebuilt page from the old one
    // although both have map type 2.
    const engine::Handle<LayerMap> shown = page();
    for (const int id : {2, 0, 35}) hub().refreshMap(id);
    game.run(1);
    EXPECT_TRUE(shown);
    hub().refreshMap();
    game.run(1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(page().getMapType(), 2);
}

TEST_F(MapPage, NamedFriendsStandOnTheirLevels) {
    harness::addFriend(game, "Mia", 17);
    harness::addFriend(game, "", 18);
    harness::addFriend(game, "Ken", 31);
    harness::addFriend(game, "New", 0);
    showMapAt(20);
    // Mia's avatar and the player's own remain. The friend at 18 has no name, Ken's level 31 is on
    // the third page, and level 0 has no button.
    EXPECT_EQ(game.findAll<AvatorSprite>().size(), 2U);
    EXPECT_FLOAT_EQ(game.findPicture(res::MAP_PIN)->position().x, button(2).position().x);
}

TEST_F(MapPage, AButtonShowsItsStarsOnlyWhileItIsOpen) {
    // Level 37 is button 7 of the third page. As the current level it carries no stars, not even
    // grey ones.
    showMapAt(37);
    EXPECT_TRUE(harness::findPicture(button(7), res::BLUELEVEL_DIFFI));
    EXPECT_FALSE(harness::findPicture(button(7), res::LEVEL_STAR_GREY));
    button(1).setLock({.lock = false, .starNum = 2});
    EXPECT_TRUE(harness::findPicture(button(1), res::LEVEL_STAR) &&
                harness::findPicture(button(1), res::LEVEL_STAR_GREY));
    // The star count stays at 2, so it is the lock alone that takes the stars and the number away.
    button(1).setLock({.lock = true, .starNum = 2});
    EXPECT_FALSE(harness::findPicture(button(1), res::LEVEL_STAR));
    EXPECT_THAT(harness::shownTexts(button(1)), IsEmpty());
}

}  // namespace
}  // namespace screens
