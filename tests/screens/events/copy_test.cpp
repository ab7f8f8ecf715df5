/*
 * A chain of three steps is played here, with a gift at its end, a ranking by total score and a
 * cool-down before the chain can begin again. The helpers either play a step through its popups or
 * win it in the record alone, depending on what a test is about. Energy, map progress and wallet
 * are compared before and after, to show what the chain costs and pays. Other tests take away the
 * server, the energy or the level to see that nothing is spent or lost.
 */
#include "res/copy.h"
#include "player/events/copy_info.h"
#include "res/level.h"
#include "res/map.h"
#include "screens/events/copy/layer_copy.h"
#include "screens/events/copy/layer_copy_end.h"
#include "screens/events/copy/layer_copy_start.h"
#include "screens/events/copy/layer_gift.h"
#include "screens/events/event_fixture.h"
#include "screens/map/page/level_sprite.h"
#include "ui/kit/text.h"

namespace screens {
namespace {

using testing::ElementsAre;

class CopyChallenge : public EventTest {
protected:
    CopyChallenge() : EventTest(player::ActivityType::levelcopy) {}

    static player::CopyInfo& record() { return profile().getCopyInfo(); }

    void openBoard() { tapPicture(res::CASTLE_EXPLORE); }
    // The button is looked up by its step number on the board, and the board must hold it, since
    // the result is used unchecked.
    void tapStep(int step) {
        tap(*harness::find<LevelSprite>(game.waitFor<LayerCopy>(),
                                        [step](const LevelSprite& button) { return button.getLevel() == step; }));
    }
    // The first step shows its gift before anything starts, and going on from there leads to the
    // start popup.
    void openFirstStep() {
        tapStep(1);
        tapText(res::text::go_on);
    }
    void startStep() {
        game.waitFor<LayerCopyStart>();
        game.run(kSettled);
        tapText(res::text::play);
        driver.begin();
    }
    /// From its start popup back to the board. Answers the step's score.
    int winStep() {
        startStep();
        winLevel();
        game.waitFor<LayerCopyEnd>();
        // The score is taken from the model before the end popup is closed, as closing it may lead
        // straight to the next step.
        const int score = driver.model().getResult().score;
        game.run(kSettled);
        tapText(res::text::ok);
        return score;
    }
    // The steps are won in the record without a level being played, at 1000 points each. Three of
    // them complete the chain.
    void skipSteps(int steps) {
        while (steps-- > 0) record().winStep(1000);
        record().stopMoveToNext();
    }
};

TEST_F(CopyChallenge, AChainIsPlayedRankedAndPaidOnceAndTheNextWindowStartsAtTheFirstStep) {
    addRivals({9'000'000, 10});
    const int energy = profile().energy.getHeart();
    openBoard();
    openFirstStep();
    int total = winStep();
    EXPECT_EQ(profile().energy.getHeart(), energy - player::Energy::kLevelCost);
    // The next start popup follows by itself after a won step, so no button on the board is tapped
    // in between.
    total += winStep();
    total += winStep();
    EXPECT_GE(profile().energy.getHeart(), energy - player::Energy::kLevelCost) << "only the first step costs";
    // Winning copies of levels must not move the player along the map.
    EXPECT_EQ(profile().progress.getCurLevel(), 16);

    game.waitFor<LayerGift>();
    game.run(kSettled);
    // The gift has to outlast going back, because it is still there to be claimed below.
    back();
    setDiamonds(0);
    // Two taps on Claim follow each other, and 20 diamonds are paid for both together.
    game.tapText(res::text::Claim);
    tapText(res::text::Claim);
    EXPECT_EQ(profile().wallet.getDiamond(), 20);
    EXPECT_TRUE(game.findText(res::text::Copy_tip));

    hub().addLayerRank();
    game.run(kSettled);
    EXPECT_THAT(rankedCounts(), ElementsAre(9'000'000, total, 10));
    back();
    back();
    EXPECT_TRUE(game.runUntil([this] { return isOnMap(); }));

    restart();
    openBoard();
    EXPECT_FALSE(game.find<LayerGift>());
    EXPECT_EQ(profile().wallet.getDiamond(), 20);

    const int coins = profile().wallet.getCoin();
    skipPastWindow();
    EXPECT_FALSE(game.findPicture(res::CASTLE_EXPLORE));
    // One rival has more points and one has fewer, so the window's end finds the player in second
    // place, which pays 8000 coins.
    ASSERT_TRUE(game.findLabel(ui::text(res::text::GiftCongrat, 2)));
    tapText(res::text::Claim);
    restart();
    EXPECT_FALSE(game.find<LayerGift>());
    EXPECT_EQ(profile().wallet.getCoin(), coins + 8000);

    skipToNextWindow();
    openBoard();
    openFirstStep();
    tapText(res::text::Rank);
    EXPECT_TRUE(rankedCounts().empty());
    EXPECT_EQ(record().getCurLevel(), 1);
}

TEST_F(CopyChallenge, AStepIsReportedUnderItsCopyNumberFromStartToEnd) {
    openBoard();
    openFirstStep();
    // The name is formed before playing, since a win moves the record to the next step and its
    // level. A level number 12 would be reported as level_3012.
    const std::string name = fmt::format("level_{}", 3000 + record().getConvertLevel().value());
    startStep();
    winLevel();
    game.waitFor<LayerCopyEnd>();
    EXPECT_THAT(levelReports(), ElementsAre("startLevel " + name, "finishLevel " + name));
}

TEST_F(CopyChallenge, OnlyTheCurrentStepOpensAndALossGoesBackToTheFirst) {
    // With one step won, step 2 is the current one. Neither the step behind it nor the one ahead
    // may open a popup.
    skipSteps(1);
    openBoard();
    tapStep(1);
    tapStep(3);
    EXPECT_FALSE(game.find<ui::PopLayer>());
    tapStep(2);
    startStep();

    // The fields not named here keep their defaults, and such a result counts as a loss even
    // though it has two stars.
    hub().addCopyEnd({.copyChallenge = true, .stars = 2});
    game.run(kSettled);
    EXPECT_TRUE(game.findLabel("Level 2"));
    tapText(res::text::ok);
    EXPECT_EQ(record().getCurLevel(), 1);
    EXPECT_FALSE(record().isPlaying());
    tapStep(1);
    back();
    EXPECT_FALSE(game.find<ui::PopLayer>()) << "backing out of the preview starts nothing";
}

TEST_F(CopyChallenge, AScoreToReachIsToldInTheStartPopupsCaptionAndNotAsATile) {
    skipSteps(1);
    const auto* level = ui::services().player.levels.findRecord(record().getConvertLevel().value());
    // The record is changed in place before the popup is opened, so the popup reads the added
    // target. The new target goes to the front, which leaves an original one at the back to be
    // looked for as a tile.
    auto& targets = const_cast<board::LevelConfig*>(level)->target;  // NOLINT: a record that asks for a score
    targets.insert(targets.begin(), {core::Obs::fen, 5000});
    hub().addCopyStart(2);
    game.run(kSettled);
    EXPECT_TRUE(game.findLabel("Target score: 5000"));
    // The bare number would be the label of a tile, so its absence shows that the score appears in
    // the caption alone.
    EXPECT_FALSE(game.findLabel("5000"));
    EXPECT_TRUE(game.findLabel(std::to_string(targets.back().count)));
}

TEST_F(CopyChallenge, NothingStartsWithoutEnergyOrWithoutALevel) {
    // The loop spends energy until a start can no longer be paid for.
    while (profile().energy.costEnergy()) {
    }
    openBoard();
    openFirstStep();
    tapText(res::text::play);
    EXPECT_EQ(game.findAll<ui::PopLayer>().size(), 2U) << "the energy popup lies over the start popup";
    back();

    player::LiveCalendar& calendar = ui::services().player.calendar;
    player::ActivityRecord window = *calendar.getActivity(activity);
    window.openLevel = {9999};
    calendar.setActivities({window});
    // Enough energy for one start is given back, so what stops the play now is the level number
    // that leads nowhere. The energy must still be there afterwards.
    profile().energy.addHeart(player::Energy::kLevelCost);
    const int energy = profile().energy.getHeart();
    tapText(res::text::play);
    EXPECT_TRUE(game.findText(res::text::event_no_level));
    EXPECT_EQ(profile().energy.getHeart(), energy);
    EXPECT_FALSE(record().isPlaying());
}

TEST_F(CopyChallenge, TheBoardWaitsOutTheCoolDownAndClosesWithTheWindow) {
    skipSteps(3);
    openBoard();
    game.run(kSettled);
    tapText(res::text::Claim);
    // While the chain cools down, tapping the crown must not bring back the gift that was just
    // claimed.
    tapPicture(res::COPYCROWN);
    EXPECT_FALSE(game.find<LayerGift>());

    letPass(30 * core::kMinute);
    EXPECT_FALSE(game.findText(res::text::Copy_tip));
    // After half an hour the chain is open again, and the first step shows its gift as on the
    // first visit.
    tapStep(1);
    EXPECT_TRUE(game.find<LayerGift>());
    back();

    letPass(core::kWeek);
    EXPECT_TRUE(isMapClear());
    // The player was the only one in the ranking, and the place is kept after the window has
    // closed.
    EXPECT_EQ(record().getLastRank(), 1);
}

TEST_F(CopyChallenge, WithoutTheServerTheRankingSaysSoAndTheScoreWaits) {
    server.stop();
    hub().addLayerRank();
    game.run(kSettled);
    EXPECT_TRUE(game.findPicture(res::NETTIP));
    back();

    skipSteps(3);
    record().claimCompleteLevel();
    // During the cool-down the board opens without complaint. Once it is over the missing server
    // is reported, and the chain stays complete so that its score is not dropped.
    openBoard();
    EXPECT_FALSE(game.findText(res::text::network_error));
    letPass(30 * core::kMinute);
    EXPECT_TRUE(game.findText(res::text::network_error));
    EXPECT_TRUE(record().isComplete());
}

}  // namespace
}  // namespace screens
