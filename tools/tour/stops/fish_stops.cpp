/*
 * Draws the screens of the fish event. Most stops go through onScreen, which adds friends, hands
 * out the catch, opens the event screen and then lets `show` act on it. The record is therefore
 * changed before the screen is built, except where `show` changes it and has to tell the open
 * screen. A stop that needs its changes in place earlier uses duringEvent itself.
 */
#include "frame/constants/event_names.h"
#include "player/events/adventure_info.h"
#include "player/services.h"
#include "playtest/event_setup.h"
#include "res/fish.h"
#include "screens/events/fish/chest_panel.h"
#include "screens/events/fish/layer_dun_des.h"
#include "tour/event_stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using harness::SharedServer;

constexpr auto kActivity = player::ActivityType::dungeon;
/// Long enough for the event screen to have slid in.
constexpr double kSlidIn = 0.6;

ui::CustomManager& hub() {
    return ui::services().customManager;
}

player::AdventureInfo& record() {
    return ui::services().player.userData.getAdvInfo();
}

// One entry is the catch of one level, so {130, 1200} records two catches, 1330 fish in all.
void catchFish(const std::vector<int>& levels) {
    for (const int fish : levels) record().addCollect(fish);
}

/// `show` runs on the event screen of a player with friends, who has caught so many fish in these levels today.
Stop onScreen(std::string name, std::vector<int> levels, std::function<void(Harness&)> show = {}) {
    return duringEvent(std::move(name), kActivity,
                       [levels = std::move(levels), show = std::move(show)](Harness& game, SharedServer& server) {
                           playtest::addRivals(server, game, kActivity, {2480, 1730, 960, 412, 388, 120, 75});
                           catchFish(levels);
                           hub().addLayerDungeons();
                           game.run(kSlidIn);
                           // Stops that want the bare screen pass no `show`, and calling an empty
                           // function would throw.
                           if (show) show(game);
                       });
}

// Counts the levels one by one, as the record is advanced by a single level per call.
void startNormalLevels(int levels) {
    while (levels-- > 0) record().addOneDayTime();
}

void showPrice(Harness&) {
    startNormalLevels(player::AdventureInfo::kLevelsForFreePlays);
    record().addSharePlayTime();
    // Adds the negative of what is left, which brings the plays to zero: with 2 left it adds -2.
    record().addPlayTime(-record().getPlayTime());
    // The screen was already open when the record changed, so its button has to be made again to
    // show the price.
    hub().sendEvent(frame::EVENT_RECREATE_BUTTON);
}

// Each claim is made in the condition of its loop, and a refused one ends it. What one call claims
// can thus be followed by the next until nothing is left, first for today and then for the total.
void claimEverything(Harness&) {
    while (record().claimToday()) {
    }
    while (record().claimTotal()) {
    }
}

}  // namespace

Stops fishStops() {
    return {
        onScreen("screen", {64}),
        onScreen("screen-claimable", {130, 1200}),
        onScreen("screen-price", {40}, showPrice),
        onScreen("chest-detail", {40}, [](Harness& game) { game.tap(game.waitFor<screens::ChestPanel>()); }),
        duringEvent("screen-all-claimed", kActivity,
                    [](Harness& game, SharedServer&) {
                        // Catches and claims come before the screen is opened. onScreen would open
                        // it first, and it would then show prizes that had still to be claimed.
                        catchFish({150, 4000});
                        claimEverything(game);
                        hub().addLayerDungeons();
                    }),
        onScreen("more-chances", {20}, [](Harness&) { hub().addLayerDunPop(); }),
        onScreen("more-chances-shared", {20},
                 [](Harness&) {
                     // The same two calls as in showPrice, but the plays that are left stay
                     // untouched.
                     startNormalLevels(player::AdventureInfo::kLevelsForFreePlays);
                     record().addSharePlayTime();
                     hub().addLayerDunPop();
                 }),
        onScreen("help", {}, [](Harness&) { hub().addLayerDunDes(); }),
        onScreen("help-page-2", {},
                 [](Harness& game) {
                     hub().addLayerDunDes();
                     // The help has to bounce in before its arrow is tapped; the run at the end of
                     // duringEvent then covers the turn of the page.
                     game.run(kSettleSeconds);
                     auto& help = game.waitFor<screens::LayerDunDes>();
                     // Looks for the arrow inside the help layer only, so the event screen beneath
                     // cannot supply it.
                     game.tap(*harness::findPicture(help, res::DUNGEONSARROW));
                 }),
    };
}

}  // namespace tour
