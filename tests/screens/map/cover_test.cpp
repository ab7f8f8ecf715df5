/*
 * Checks the cover in front of the map: when its play button appears, how play leads to the
 * current page, and how the back key leads out again. It also leaves the map while a page change
 * or a server request is still under way, which must neither block the button nor touch a map that
 * is gone.
 */
#include "frame/services.h"
#include "screens/map/cover/layer_loading.h"
#include "screens/map/map_fixture.h"

namespace screens {
namespace {

using Cover = MapScreens;

TEST_F(Cover, ShowsPlayAfterTheBarAndTheSilentLogin) {
    // Holds the login open. Four seconds are enough for the requests to go out, so only the login
    // keeps the button away.
    ui::services().player.social.isFacebookLoginFinish = false;
    game.run(4);
    EXPECT_FALSE(game.findText(res::text::play));
    EXPECT_TRUE(game.findLabel("v1.2.28"));
    for (const char* page : {"p.php", "activitygifttime.php", "activityleveltime.php", "activityeventtime.php"}) {
        EXPECT_FALSE(game.http().requestsTo(page).empty()) << page;
    }

    ui::services().player.social.isFacebookLoginFinish = true;
    game.run(0.3);
    EXPECT_TRUE(game.findText(res::text::play));
}

TEST_F(Cover, PlayGlidesToTheCurrentLevelAndBackLeadsOutAgain) {
    harness::reachLevel(game, 31);
    game.step(100);
    EXPECT_FALSE(game.findText(res::text::play));
    game.run(1);
    game.tapText(res::text::play);
    // Level 31 is the first of the third page, as a page holds fifteen. The page is still small
    // right after the tap and grows during the glide.
    EXPECT_EQ(page().getMapType(), 3);
    EXPECT_LT(page().scaleX(), 0.7F);
    game.run(1.5);
    EXPECT_TRUE(isCentred(button(1)));
    EXPECT_THAT(opened, testing::IsEmpty());

    // Counted before leaving, to show that returning to the cover does not ask the server again.
    const auto requests = game.http().requestsTo("activitygifttime.php").size();
    game.back();
    game.run(0.3);
    EXPECT_TRUE(game.findText(res::text::play));
    EXPECT_EQ(game.http().requestsTo("activitygifttime.php").size(), requests);

    game.input().back();
    EXPECT_TRUE(game.host().launch.quitRequested);
}

TEST_F(Cover, PlayAnswersAfterLeavingTheMapDuringAPageChange) {
    showMapAt(20);
    hub().refreshMap(1);
    game.run(0.2);
    game.back();
    game.run(1);
    game.tapText(res::text::play);
    // Level 20 lies on page 2. The broken-off change to page 1 must not decide where play leads.
    EXPECT_EQ(page().getMapType(), 2);
}

TEST_F(Cover, ALateTimeReplyFindsTheMapGone) {
    game.step();
    // Held before the map opens, so that the reply to the map's own request arrives only after the
    // map has gone.
    game.http().hold("p.php");
    const auto asked = game.http().requestsTo("p.php").size();
    showMapAt(20);
    ASSERT_EQ(game.http().requestsTo("p.php").size(), asked + 1);
    game.back();
    game.http().release("p.php");
    game.run(1);
    EXPECT_TRUE(game.find<LayerLoading>());
}

}  // namespace
}  // namespace screens
