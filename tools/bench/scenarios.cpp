#include "bench/scenarios.h"

#include "bench/frame_meter.h"
#include "boardview/services.h"
#include "engine/runtime/director.h"
#include "playtest/level_driver.h"
#include "playtest/sample_boards.h"

namespace bench {
namespace {

using board::Phase;
using harness::Harness;

/// The nodes on stage and in the pools of animations, in an empty scene.
core::Json countNodes(Harness& game) {
    game.director().replaceScene();
    game.step();
    return core::Json::object({{"on_stage", harness::descendants(game.scene()).size()},
                               {"pooled", boardview::services().armatureManager.idleCount()}});
}

/// A colour bomb with a cross on a board of three colours, and on through the cascades to the end of the bonus rush.
void playBusyLevel(Harness& game, FrameMeter& meter) {
    playtest::LevelDriver level(game);
    level.open(playtest::makeModel(playtest::samples::kBusiest));
    level.swap({4, 4}, {5, 4});
    while (true) {
        while (level.model().getPhase() == Phase::busy) meter.step();
        if (level.model().getPhase() != Phase::playersTurn) return;
        level.botMove();
    }
}

}  // namespace

core::Json measureGame(int rounds) {
    harness::Options options;
    options.render = true;
    Harness game(options);

    FrameMeter level(game);
    core::Json nodes = core::Json::list({countNodes(game)});
    for (int round = 0; round < rounds; ++round) {
        playBusyLevel(game, level);
        nodes.push(countNodes(game));
    }

    FrameMeter all(game);
    all.add(level);
    return all.report()
        .add("peak_rss_mib", peakRssMib())
        .add("level", level.report())
        .add("nodes_before_and_after_each_level", nodes);
}

}  // namespace bench
