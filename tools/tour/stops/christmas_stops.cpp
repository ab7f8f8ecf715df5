/*
 * Draws the screens of the Christmas event. withHats prepares a player who is well into the event
 * and then calls `show`, which opens a screen; openScreen serves both as such a `show` and as the
 * first step of others.
 */
#include "player/events/christmas_info.h"
#include "player/services.h"
#include "playtest/event_setup.h"
#include "screens/events/christmas/layer_christmas_dun.h"
#include "tour/event_stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using harness::SharedServer;

constexpr auto kActivity = player::ActivityType::chrismas;
/// Past the third bell, with the first two rung.
constexpr int kHats = 1340;
/// Bells are buttons tagged from 11 on.
constexpr int kBellTag = 10;
constexpr double kSlidIn = 0.6;

ui::CustomManager& hub() {
    return ui::services().customManager;
}

player::ChristmasInfo& record() {
    return ui::services().player.userData.getChristmasInfo();
}

/// `show` runs for a player with hats and rivals, who has rung the first two bells.
Stop withHats(std::string name, std::function<void(Harness&)> show) {
    return duringEvent(std::move(name), kActivity, [show = std::move(show)](Harness& game, SharedServer& server) {
        // The hats are added before the claims, since 1340 of them are what puts the first two
        // bells within reach. The third stays unclaimed.
        playtest::addRivals(server, game, kActivity, {4210, 2380, 990, 460, 120});
        record().addTotalNum(kHats);
        record().claimBonus(1);
        record().claimBonus(2);
        game.run(kSettleSeconds);
        show(game);
    });
}

void openScreen(Harness& game) {
    hub().addLayerChrismasDun();
    game.run(kSlidIn);
}

void showDetail(Harness& game) {
    openScreen(game);
    // Tag 10 + 6 = 16 is the sixth bell. The search is kept to the event screen, which must have
    // slid in before the tap.
    game.tap(*harness::findTag(game.waitFor<screens::LayerChristmasDun>(), kBellTag + 6));
}

// Uses up the plays before the screen opens, so that it is built with none left.
void showNoPlays(Harness& game) {
    while (record().getPlayTime() > 0) record().startPlay();
    openScreen(game);
}

}  // namespace

Stops christmasStops() {
    return {
        duringEvent("screen-new", kActivity, [](Harness& game, SharedServer&) { openScreen(game); }),
        withHats("screen", openScreen),
        withHats("screen-no-plays", showNoPlays),
        withHats("bell-detail", showDetail),
        withHats("help", [](Harness&) { hub().addLayerChrismasHelp(); }),
    };
}

}  // namespace tour
