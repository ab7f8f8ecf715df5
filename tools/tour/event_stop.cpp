#include "tour/event_stop.h"

#include <memory>
#include <optional>

#include "playtest/event_setup.h"

namespace tour {
namespace {

constexpr int kPlayerLevel = 40;

}  // namespace

Stop duringEvent(std::string name, player::ActivityType activity,
                 std::function<void(harness::Harness&, harness::SharedServer&)> visit) {
    // The stop owns the server, which must outlive the game; it is started only when the stop is taken.
    const auto server = std::make_shared<std::optional<harness::SharedServer>>();
    return {.name = std::move(name),
            .visit =
                [server, visit = std::move(visit)](harness::Harness& game) {
                    playtest::reachLevel(game, kPlayerLevel);
                    showBackdrop(game);
                    visit(game, **server);
                    game.run(kSettleSeconds);
                },
            .setUp =
                [server, activity](harness::Options& options) {
                    options.sharedServer = &server->emplace();
                    options.sharedServer->skipTo(activity);
                }};
}

}  // namespace tour
