/*
 * Steps the model frame by frame and answers the phases that wait for somebody: the bot acts on
 * the player's turn, the buy phase is ended by force and the deer overlay is closed. The loop
 * leaves on the ended phase, on a stall or at the turn cap, and the result is read in each case.
 */
#include "levels/bot/play.h"

#include "core/clock.h"
#include "levels/bot/bot.h"

namespace levels {
namespace {

constexpr std::int64_t kMaxBusyTicks = 5 * core::kMinute * core::kTicksPerSecond;
/// The last round of a Christmas level has no limit; a player would leave at some point.
constexpr int kMaxTurns = 1000;

std::optional<std::string> takeTurn(board::GameModel& model, Bot& bot) {
    // Tested before the bot acts, so the text tells of the board as the last step left it.
    if (auto broken = model.findBrokenInvariant()) return broken;
    if (!bot.takeTurn(model)) return "it is the player's turn, but there is no move";
    return std::nullopt;
}

}  // namespace

Game playGame(board::GameModel& model, std::uint64_t botSeed, const std::function<void()>& afterTick) {
    Bot bot(botSeed);
    Game game;
    std::int64_t lastTurnTick = 0;
    model.start();
    for (int turns = 0; model.getPhase() != board::Phase::ended && !game.stall && turns < kMaxTurns;) {
        switch (model.getPhase()) {
            case board::Phase::playersTurn:
                ++turns;
                lastTurnTick = model.getTick();
                game.movesAtLastTurn = model.getMoveCount();
                game.stall = takeTurn(model, bot);
                break;
            case board::Phase::endBuy: model.forceEndGame(); break;
            case board::Phase::deerOverlay: model.closeDeerOverlay(); break;
            default: break;
        }
        model.updateFrame();
        if (afterTick) afterTick();
        // Counted from the last turn, or from tick 0 before the first, so each turn renews the
        // allowance.
        if (model.getTick() - lastTurnTick > kMaxBusyTicks) game.stall = "the board does not come back to the player";
    }
    game.result = model.getResult();
    game.ticks = model.getTick();
    return game;
}

}  // namespace levels
