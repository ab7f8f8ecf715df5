/*
 * Draws the screens of the level copy event: the board, the start and end of a step, the gifts and
 * the ranking. afterSteps brings the record to a number of won steps and then opens a screen. The
 * ranking stops use duringEvent directly because they need the server, either to add rivals or to
 * stop it.
 */
#include "board/level_result.h"
#include "player/events/copy_info.h"
#include "player/services.h"
#include "playtest/event_setup.h"
#include "tour/event_stop.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using harness::SharedServer;

constexpr auto kActivity = player::ActivityType::levelcopy;
constexpr int kStepScore = 41'250;
constexpr double kStarsLanded = 2.4;

ui::CustomManager& hub() {
    return ui::services().customManager;
}

player::CopyInfo& record() {
    return ui::services().player.userData.getCopyInfo();
}

// Three steps give three wins, and zero gives none, but the closing call on the record is made in
// both cases.
void winSteps(int steps) {
    while (steps-- > 0) record().winStep(kStepScore);
    record().stopMoveToNext();
}

/// `show` runs for a player who has won that many steps.
Stop afterSteps(std::string name, int steps, std::function<void(Harness&)> show) {
    return duringEvent(std::move(name), kActivity, [steps, show = std::move(show)](Harness& game, SharedServer&) {
        winSteps(steps);
        show(game);
    });
}

void showResult(Harness& game, bool isVictory) {
    // Emptied before the result is opened, so that no maker for that layer is set while the result
    // is on screen.
    hub().makers().layerRate = {};
    // A win and a loss differ in the flag and in the dog target, which ends on 0 or on 7; stars
    // and score stay the same.
    hub().addCopyEnd({.copyChallenge = true,
                      .victory = isVictory,
                      .stars = 3,
                      .score = kStepScore,
                      .targets = {{core::Obs::cat, 30, 0}, {core::Obs::dog, 30, isVictory ? 0 : 7}}});
    // Together with the run in duringEvent this gives the stars 3.6 seconds.
    game.run(kStarsLanded);
}

// Expects steps that have been won already; its stop asks for three. The record is changed before
// the layer opens, so the board is built in its cool-down state.
void showCoolDown(Harness&) {
    record().claimCompleteLevel();
    record().setGuided();
    hub().addLayerCopy();
}

void showRanking(Harness& game, SharedServer& server) {
    // Rivals are added while the server runs, and the player then wins all the steps of the event,
    // so the list holds both. The game runs on for a while before the ranking is opened.
    playtest::addRivals(server, game, kActivity, {912'400, 640'150, 388'000, 201'730, 99'900, 87'310, 54'000});
    winSteps(player::CopyInfo::kSteps);
    game.run(kSettleSeconds);
    hub().addLayerRank();
}

// Without a server there are no rivals to prepare, so the ranking is opened at once.
void showRankingOffline(Harness&, SharedServer& server) {
    server.stop();
    hub().addLayerRank();
}

void showRankGift(Harness&) {
    // Loads the rank state straight into the record, so no ranking has to be played out. The rank
    // id is read after that.
    record().initWithInfo(core::JsonReader::parse(R"({"_rankState": 2})"));
    hub().addLayerGift(record().getRankId());
}

}  // namespace

Stops copyStops() {
    return {
        afterSteps("board", 0, [](Harness&) { hub().addLayerCopy(); }),
        afterSteps("board-last-step", 2, [](Harness&) { hub().addLayerCopy(); }),
        afterSteps("board-cool-down", 3, showCoolDown),
        afterSteps("start", 0, [](Harness&) { hub().addCopyStart(1); }),
        afterSteps("won", 1, [](Harness& game) { showResult(game, true); }),
        afterSteps("lost", 1, [](Harness& game) { showResult(game, false); }),
        afterSteps("gift-preview", 0, [](Harness&) { hub().addLayerGift(player::CopyInfo::kCompletionRow); }),
        afterSteps("gift", 3, [](Harness&) { hub().addLayerGift(); }),
        afterSteps("gift-rank", 0, showRankGift),
        afterSteps("help", 0, [](Harness&) { hub().addLayerCopyHelp(); }),
        duringEvent("ranking", kActivity, showRanking),
        duringEvent("ranking-offline", kActivity, showRankingOffline),
    };
}

}  // namespace tour
