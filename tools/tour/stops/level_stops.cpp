/*
 * Draws what surrounds a level: the start popup, the cover, the guides, the banner with the
 * targets, and the popups that open during play or at the end. inLevel opens a real level and
 * calls a function to bring up a popup over it; endWith makes the result that the end popups are
 * given. start, cover and guide need no level and work on the plain backdrop. addBothSkins adds
 * one set of stops for a plain level and the same set for the hard one.
 */
#include <fmt/core.h>

#include "board/game_model.h"
#include "boardview/level/game_scene.h"
#include "boardview/view/logic_layer.h"
#include "frame/services.h"
#include "platform/bridge/bridge_classes.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "screens/level/overlays/layer_target.h"
#include "screens/level/start/booster_slot.h"
#include "screens/level/transition/layer_entering.h"
#include "screens/level/transition/tip_story.h"
#include "tour/stop.h"
#include "ui/kit/placing.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using Hub = ui::CustomManager;

constexpr int kPlainLevel = 24;
// addBothSkins compares with this number to tell the hard level from the plain one, and inLevel
// makes it the player's current level.
constexpr int kHardLevel = 37;
constexpr int kFishLevel = 1001;
constexpr int kChristmasLevel = 2001;
constexpr double kStarsLanded = 4;
// Shorter than the settling time, because a guide is to be caught in the middle of its swipe.
constexpr double kMidSwipe = 0.7;

Hub& hub() {
    return ui::services().customManager;
}

/// A stop for what `open` brings up over a level in play.
Stop inLevel(std::string name, int level, const std::function<void()>& open, double seconds = kSettleSeconds) {
    // Capturing by value copies the function behind the reference `open`, so the stop can be run
    // long after the argument is gone.
    return {std::move(name), [=](Harness& game) {
                // Progress and purchase are set before the level opens. The current level is 37
                // even when another one is played, such as 24 or 2001.
                ui::services().player.userData.progress.setCurLevel(kHardLevel);
                ui::services().player.userData.purchases.setPurchased();  // No ad may cover the picture.
                playtest::LevelDriver(game).open(level);
                open();
                game.run(seconds);
            }};
}

/// The running level as if it had ended with that many stars; the board is hidden as it is then.
board::LevelResult endWith(int stars) {
    // Reads the level in play, so it may be called only while one is running; inLevel sees to
    // that.
    boardview::runningLevel()->getLogicLayer()->setVisible(false);
    // A copy of the model's result: what is set below does not change the level itself.
    board::LevelResult result = boardview::runningModel()->getResult();
    result.victory = stars > 0;
    result.stars = stars;
    // Three stars give 12,340 + 123,000 = 135,340 points, and a loss with no stars keeps the
    // 12,340.
    result.score = 12'340 + 41'000 * stars;
    result.caught = 128;
    result.eventCoins = 150;
    // All targets count as met at first; a loss then reopens the last one.
    for (board::TargetCounter& target : result.targets) target.number = 0;
    // Half of the last target is left: 15 of 30. The division rounds down, so a target of 1 would
    // still read as met. The level must have at least one target.
    if (!result.victory) result.targets.back().number = result.targets.back().totalCount / 2;
    return result;
}

void endWithVideo(bool isReady, int stars) {
    std::string answer = isReady ? "true" : "false";
    // The answer is put in place before the layer opens, so the layer finds it when it asks. The
    // lambda keeps its own copy of the text, since it outlives this call.
    ui::services().frame.bridge.define(platform::bridge_class::AdsHelper, "isVideoReady", [answer] { return answer; });
    hub().addLayerEndVictory(endWith(stars));
}

// Coins are given before the popup opens. It settles once before the first booster slot is tapped,
// and once more to show what the tap brought. The level must offer at least one slot.
Stop start(std::string name, int level) {
    return {std::move(name), [level](Harness& game) {
                showBackdrop(game);
                ui::services().player.userData.wallet.addCoin(20'000);
                hub().addLayerStart(level);
                game.run(kSettleSeconds);
                game.tap(*game.findAll<screens::BoosterSlot>().front());
                game.run(kSettleSeconds);
            }};
}

/// The cover, with a story of the tour's choosing in place of its own.
Stop cover(std::string_view name, screens::TipKind kind) {
    // The name is built into a string at once, so the view need not outlive this call.
    return {fmt::format("cover-{}", name), [kind](Harness& game) {
                showBackdrop(game);
                ui::placeAt(game.scene().add<screens::LayerEntering>(true), {}).showPicLayer(kind);
                game.run(kSettleSeconds);
            }};
}

Stop guide(int level) {
    // The number of the level is part of the name, which keeps the names of the guide stops apart.
    return {fmt::format("guide-{}", level), [=](Harness& game) {
                showBackdrop(game);
                hub().addLayerGuide(level);
                game.run(kMidSwipe);
            }};
}

Stop banner(std::string name, int level) {
    return {std::move(name), [level](Harness& game) {
                hub().addNewGame(level);
                // The condition also acts: it closes the guide at every check, so one that opens
                // during the wait does not stay in front of the banner.
                game.runUntil([&game] {
                    hub().closeGuide();
                    return game.find<screens::LayerTarget>() != nullptr;
                });
                game.run(kSettleSeconds);
            }};
}

// Appends eight stops. The suffix keeps their names unique, so "pause" and "pause-hard" can stand
// side by side.
void addBothSkins(Stops& stops, int level, const std::string& suffix) {
    const bool hard = level == kHardLevel;
    // The skin also chooses the result: the hard level is won with two stars and a video ready,
    // the plain one with three stars and no video. The two pictures thus cover both answers of the
    // bridge.
    const Stops skinned{
        start("start" + suffix, level),
        banner("target" + suffix, level),
        inLevel("pause" + suffix, level, [hard] { hub().addLayerPause(hard); }),
        inLevel("quit" + suffix, level, [hard] { hub().addLayerSureQuit(hard); }),
        inLevel("help" + suffix, level, [hard] { hub().addLayerChooseBoost(hard); }),
        inLevel("out-of-moves" + suffix, level, [] { hub().addLayerEndBuy(); }),
        inLevel(
            "result-won" + suffix, level, [hard] { endWithVideo(hard, hard ? 2 : 3); }, kStarsLanded),
        inLevel("result-lost" + suffix, level, [hard] { endWithVideo(hard, 0); }),
    };
    stops.insert(stops.end(), skinned.begin(), skinned.end());
}

// Starts from a lost result, with no stars and half a target open, and marks it as skipped before
// the end popup gets it.
void skipLevel() {
    board::LevelResult result = endWith(0);
    result.skipped = true;
    hub().addLayerEndVictory(result);
}

void offerOwnedMoves() {
    // Added before the popup opens, so that it finds two of the tools in the player's stock.
    ui::services().player.userData.boosters.addTool(core::ToolType::moveadd5, 2);
    hub().addLayerEndBuy();
}

}  // namespace

Stops levelStops() {
    using enum screens::TipKind;
    // Stops that exist for one level only, among them those of the fish and Christmas levels. The
    // list is not const because both skins are added below.
    Stops stops{
        start("start-locked", 11),
        cover("cabbage", cabbage),
        cover("bubble", bubble),
        cover("line", linePiece),
        cover("cross-t", crossPieceT),
        cover("cross-l", crossPieceL),
        cover("bomb", colourBomb),
        guide(1),
        guide(4),
        guide(331),
        guide(466),
        guide(kFishLevel),
        guide(kChristmasLevel),
        banner("target-fish", kFishLevel),
        banner("target-christmas", kChristmasLevel),
        inLevel("buy", kPlainLevel, [] { hub().addLayerBuy(core::ToolType::arrowsetting); }),
        inLevel("pause-fish", kFishLevel, [] { hub().addLayerPause(false); }),
        inLevel("quit-christmas", kChristmasLevel, [] { hub().addLayerSureQuit(false); }),
        inLevel("out-of-moves-fish", kFishLevel, offerOwnedMoves),
        inLevel("out-of-moves-christmas", kChristmasLevel, [] { hub().addLayerEndBuy(); }),
        inLevel(
            "deer-lost", kChristmasLevel, [] { hub().addLayerDeer({}); }, 3.4),
        inLevel("result-skipped", kPlainLevel, skipLevel, kStarsLanded),
        inLevel(
            "result-fish", kFishLevel, [] { hub().addLayerAdventureEnd(endWith(2)); }, kStarsLanded),
        inLevel(
            "result-christmas", kChristmasLevel, [] { hub().addLayerAdventureEnd(endWith(3)); }, kStarsLanded),
    };
    // The plain set has an empty suffix, so it takes names such as "start" and "target"; the stops
    // above must leave those free.
    addBothSkins(stops, kPlainLevel, "");
    addBothSkins(stops, kHardLevel, "-hard");
    return stops;
}

}  // namespace tour
