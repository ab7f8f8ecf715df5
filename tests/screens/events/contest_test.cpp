/*
 * Two teams compete for points, and the tests follow a player from choosing a side through scoring
 * and opening gifts to the final box. The server holds the team totals, so stopping it shows what
 * happens when a result cannot be fetched. Points are added to the record directly where playing
 * for them would take too long. The two widgets that draw the progress are also checked by
 * themselves.
 */
#include "res/contest.h"
#include "player/events/vs_info.h"
#include "res/map.h"
#include "screens/events/common/reward_bubbles.h"
#include "screens/events/contest/layer_compete.h"
#include "screens/events/contest/layer_competing.h"
#include "screens/events/contest/layer_resend.h"
#include "screens/events/contest/layer_vs_claim.h"
#include "screens/events/contest/milestone_bar.h"
#include "screens/events/contest/pro_bar_sprite.h"
#include "screens/events/event_fixture.h"
#include "ui/controls/node_button.h"

namespace screens {
namespace {

using player::Team;
using testing::ElementsAre;

// The event is set up at level 18, and the first test then plays level 17, one below it.
class Contest : public EventTest {
protected:
    static constexpr int kLevel = 18;

    Contest() : EventTest(player::ActivityType::vs, kLevel) {}

    static player::VsInfo& record() { return profile().getVSInfo(); }

    /// Ends in the status view.
    void join(std::string_view card) {
        tapPicture(card);
        tapText(res::text::ok);
        game.run(kSettled);
    }
    /// Counts the unopened gifts from 0.
    engine::Node& gift(std::size_t index) {
        // The gifts are found by their place among the bar's buttons. An opened gift no longer
        // counts, so index 0 is the next one due and at() throws when there are too few.
        return *harness::findAll<ui::NodeButton>(game.waitFor<MilestoneBar>()).at(index);
    }
    // The order is that of the screen: the cats' points come first and the dogs' second.
    std::vector<std::int64_t> bottles() {
        std::vector<std::int64_t> points;
        for (const ProBarSprite* bottle : game.findAll<ProBarSprite>()) points.push_back(bottle->shownPoints());
        return points;
    }
};

TEST_F(Contest, ATeamIsJoinedScoredForAndPaidOnceAndTheNextContestAsksAgain) {
    playtest::addTeamPoints(server, game, Team::dog, 400);
    back();
    ASSERT_TRUE(game.find<LayerCompete>());
    join(res::VS_CAT_CARD);
    EXPECT_THAT(bottles(), ElementsAre(0, 400));
    back();

    driver.open(kLevel - 1);
    winLevel();
    ASSERT_TRUE(game.runUntil([] { return record().getCount() > 0; }));
    // The won level's own points are kept in the sum, so the expected total holds for whatever the
    // level scored.
    const int points = record().getCount() + 500;
    record().addTempData(500);
    restart();
    tapPicture(res::VS_ICON);
    EXPECT_THAT(bottles(), ElementsAre(points, 400));
    const int coins = profile().wallet.getCoin();
    tap(gift(0));
    restart();
    // Nothing is left to claim after the restart, and the 200 coins of the gift were paid once.
    EXPECT_EQ(record().getTotalClaimNum(), 0);
    EXPECT_EQ(profile().wallet.getCoin(), coins + 200);

    setDiamonds(0);
    skipPastWindow();
    // The cats stand on the left and lead with more than 500 points to 400, so the winner's mark
    // must lie to the left of the box.
    EXPECT_LT(game.findPicture(res::VS_WIN)->worldPosition().x, game.findPicture(res::VS_BOX)->worldPosition().x);
    tapPicture(res::VS_BOX);
    // Going back must not close the claim, or the player could lose sight of a prize that is due.
    back();
    ASSERT_TRUE(game.find<LayerVsClaim>());
    tapText(res::text::Claim);
    restart();
    EXPECT_TRUE(isMapClear());
    EXPECT_EQ(profile().wallet.getDiamond(), 50);

    skipToNextWindow();
    join(res::VS_DOG_CARD);
    EXPECT_EQ(record().getTeamType(), Team::dog);
    EXPECT_EQ(record().getClaimState(), 0);
    EXPECT_THAT(bottles(), ElementsAre(0, 0));
}

TEST_F(Contest, GiftsOpenInOrderAndAlsoWhileTheirDetailShows) {
    join(res::VS_DOG_CARD);
    const int coins = profile().wallet.getCoin();
    // Without points the tap opens the gift's detail instead of the gift. Points that arrive while
    // the detail is up must still make the gift ready.
    game.tap(gift(0));
    record().addTempData(1200);
    game.step(10);
    ASSERT_TRUE(game.find<RewardDetail>());
    tap(gift(0));
    EXPECT_EQ(profile().wallet.getCoin(), coins + 200);

    record().addTempData(3600);
    game.step(10);
    // Gift 0 has been opened, so this is the second of those left. Skipping the one before it
    // brings a tip and leaves the claim state at 1.
    tap(gift(1));
    EXPECT_TRUE(game.findText(res::text::VS_TIP));
    EXPECT_EQ(record().getClaimState(), 1);
}

TEST_F(Contest, AResultStaysDueUntilItsTotalsHaveBeenSeenAndALoserGetsNothing) {
    join(res::VS_CAT_CARD);
    server.stop();
    // The contest ends while the totals cannot be fetched. Retrying must leave a single retry
    // popup, and cancelling must keep the result due for a later visit.
    letPass(2 * core::kWeek);
    hub().addLayerVSCompete(true);
    game.run(kSettled);
    tapText(res::text::retry);
    back();
    EXPECT_EQ(game.findAll<LayerResend>().size(), 1U);
    tapText(res::text::cancel);
    game.run(kSettled);
    EXPECT_TRUE(isMapClear());
    EXPECT_TRUE(record().checkChangeWeek());

    // From nothing, any prize wrongly paid to the losing side would show in the balance.
    setDiamonds(0);
    hub().addLayerVSCompete(true);
    game.run(kSettled);
    server.start();
    tapText(res::text::retry);
    EXPECT_FALSE(game.find<LayerResend>());
    tapPicture(res::VS_BOX);
    ASSERT_TRUE(game.find<LayerCompeting>()) << "the dogs win a tie, so the box is not this player's";
    tapPicture(res::STARTCLOSE);
    EXPECT_TRUE(isMapClear());
    EXPECT_FALSE(record().checkChangeWeek());
    EXPECT_EQ(profile().wallet.getDiamond(), 0);
}

TEST_F(Contest, TheRetryPopupGoesWithAStatusViewWhoseTimeIsUp) {
    // The server stops before the player joins, so the status view opens without totals and puts
    // the retry popup over itself.
    server.stop();
    join(res::VS_CAT_CARD);
    ASSERT_TRUE(game.find<LayerResend>());
    letPass(2 * core::kWeek);
    EXPECT_TRUE(isMapClear());
    EXPECT_FALSE(game.find<ui::PopLayer>());
}

TEST_F(Contest, ABottleCountsPastFullAndNeverGoesDown) {
    ProBarSprite bottle(Team::cat);
    // The answer tells whether the bottle changed: true for the first rise, false once it is there
    // and false for the lower target 10, which leaves the points as they were.
    EXPECT_TRUE(bottle.riseTowards(45'000'001, 100));
    EXPECT_FALSE(bottle.riseTowards(45'000'001, 100));
    EXPECT_FALSE(bottle.riseTowards(10, 100));
    EXPECT_EQ(bottle.shownPoints(), 45'000'001);
}

TEST(MilestoneBar, FillsEvenlyFromGiftToGift) {
    // The bar starts at 18 percent with no points. The first 500 points add 8.2 percent, while the
    // 6000 from 3000 to 9000 add 30.75, so the scale differs from one gift to the next.
    const std::pair<int, double> cases[] = {{0, 18}, {500, 26.2}, {3000, 56.95}, {9000, 87.7}, {10'589, 100}};
    for (const auto& [points, percent] : cases) EXPECT_NEAR(MilestoneBar::getLocalPercent(points), percent, 0.01);
}

}  // namespace
}  // namespace screens
