/*
 * Draws the contest between two teams, from the choice of a team to the prize. onTeam sets up the
 * points of both teams and the player's own progress before it calls `show`, which opens the layer
 * and may first move or stop the server.
 */
#include "player/events/vs_info.h"
#include "player/services.h"
#include "playtest/event_setup.h"
#include "tour/event_stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using harness::SharedServer;
using player::Team;

constexpr auto kActivity = player::ActivityType::vs;
constexpr double kBottlesFilled = 1.5;

ui::CustomManager& hub() {
    return ui::services().customManager;
}

/// `show` runs for a member of that team who has claimed one gift and reached the next. The cats lead.
Stop onTeam(std::string name, Team team, std::function<void(Harness&, SharedServer&)> show) {
    return duringEvent(std::move(name), kActivity, [team, show = std::move(show)](Harness& game, SharedServer& server) {
        // The cats have 21,480,350 points against 12,906,120, so showResult gives a win to a cat
        // and a loss to a dog without any other change.
        playtest::addTeamPoints(server, game, Team::cat, 21'480'350);
        playtest::addTeamPoints(server, game, Team::dog, 12'906'120);
        player::VsInfo& record = ui::services().player.userData.getVSInfo();
        record.setTeamType(team);
        record.addTempData(2750);
        game.run(kSettleSeconds);
        record.claimMilestone(1);
        show(game, server);
        // With the 1.2 seconds of duringEvent, the layer has 2.7 seconds to fill its bottles.
        game.run(kBottlesFilled);
    });
}

// The server is moved past the event before the layer opens, for the contest to be over by then.
void showResult(Harness&, SharedServer& server) {
    server.skipPast(kActivity);
    hub().addLayerVSCompete(true);
}

// Stops the server only now, because onTeam needed it for the team points.
void showOffline(Harness&, SharedServer& server) {
    server.stop();
    hub().addLayerVSCompete();
}

}  // namespace

Stops contestStops() {
    return {
        duringEvent("choose", kActivity, [](auto&, auto&) { hub().addLayerChooseTeam(); }),
        onTeam("status", Team::dog, [](auto&, auto&) { hub().addLayerVSCompete(); }),
        onTeam("retry", Team::dog, showOffline),
        onTeam("help", Team::dog, [](auto&, auto&) { hub().addLayerVSReward(); }),
        onTeam("result-won", Team::cat, showResult),
        onTeam("result-lost", Team::dog, showResult),
        onTeam("prize", Team::cat, [](auto&, auto&) { hub().addLayerVSClaim(true); }),
    };
}

}  // namespace tour
