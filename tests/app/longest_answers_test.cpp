// Every endpoint of the game server at the longest answer that the real server sends it. The game takes that answer,
// and one as long as the endpoint's bound, and refuses one byte more.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <set>

#include "core/server_answers.h"
#include "harness/harness.h"
#include "harness/longest_answers.h"
#include "player/live/game_server.h"
#include "player/services.h"

namespace {

TEST(LongestAnswers, EveryEndpointTakesTheLongestAnswerThatTheServerSendsItAndNotOneBytePastItsBound) {
    harness::Harness game;
    player::GameServer& gameServer = game.game().player().gameServer;
    std::set<std::string_view> covered;
    for (const harness::LongestAnswer& row : harness::longestAnswers()) {
        SCOPED_TRACE(row.endpoint);
        covered.insert(row.endpoint);
        harness::SharedServer server(row.serverSettings());
        const std::string largest = row.build(server);
        const std::size_t bound = core::longestAnswerOf(row.endpoint).value();
        EXPECT_LE(largest.size(), bound);
        fmt::print("{:<24} {:>9} of {:>9} bytes ({:.1f} %)\n", row.endpoint, largest.size(), bound,
                   100.0 * static_cast<double>(largest.size()) / static_cast<double>(bound));
        // Spaces keep it the same answer, so that only its length is refused.
        for (const auto& [answer, isTaken] :
             {std::pair{largest, true},
              {largest + std::string(bound - std::min(bound, largest.size()), ' '), true},
              {largest + std::string(bound + 1 - largest.size(), ' '), false}}) {
            game.http().reply(row.endpoint, answer);
            std::optional<std::size_t> taken;
            bool failed = false;
            gameServer.post(
                row.endpoint, {}, [&](const std::string& text) { taken = text.size(); }, [&] { failed = true; });
            game.step(2);
            EXPECT_EQ(taken, isTaken ? std::optional(answer.size()) : std::nullopt) << answer.size() << " bytes";
            EXPECT_EQ(failed, !isTaken) << answer.size() << " bytes";
        }
    }
    // A new endpoint needs its longest answer, and a row here.
    for (const core::Endpoint& endpoint : core::kEndpoints)
        EXPECT_TRUE(covered.contains(endpoint.name)) << endpoint.name;
}

}  // namespace
