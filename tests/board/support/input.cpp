/*
 * Turns named player actions into calls on a game model, and lets a seeded player pick such
 * actions while a level runs. choose reads the model's phase and returns an Input stamped with the
 * current tick, or nothing; apply later carries it out through the controller or the model.
 */
#include "board/support/input.h"

#include <stdexcept>

namespace board::test {
namespace {

// Counted over the player's whole life: the first two offers are taken, and every one from the
// third on is declined.
constexpr int kMostPurchases = 2;

void tap(GameController& touch, Cell cell) {
    touch.onTouchBegan(centreOf(cell));
    touch.onTouchEnded(centreOf(cell));
}

}  // namespace

void apply(GameModel& model, const Input& input) {
    using core::ToolType;
    GameController& touch = model.getGameController();
    const std::string& verb = input.verb;
    if (verb == "drag") {
        touch.drag(input.first, input.second);
    } else if (verb == "shovel" || verb == "special") {
        // The tool is tapped before the cell, because the tap on the cell is what spends it.
        touch.tapTool(verb == "shovel" ? ToolType::forceremove : ToolType::arrowsetting, 1);
        tap(touch, input.first);
    } else if (verb == "ox") {
        touch.tapRagingOx();
        tap(touch, input.first);
    } else if (verb == "reshuffle") {
        touch.tapTool(ToolType::rearrange, 1);
    } else if (verb == "bottle") {
        touch.tapBottle();
    } else if (verb == "buy") {
        model.buyMoveFinish();
    } else if (verb == "continue") {
        model.restartDeer();
    } else if (verb == "decline") {
        model.forceEndGame();
    } else if (verb == "dismiss") {
        model.closeDeerOverlay();
    } else {
        throw std::invalid_argument("unknown input " + verb);
    }
}

std::optional<Input> RestlessPlayer::choose(const GameModel& model) {
    const std::int64_t tick = model.getTick();
    switch (model.getPhase()) {
        case Phase::playersTurn: {
            const auto move = _bot.chooseMove(model);
            // A draw of 0 out of 0 to 2 makes one turn in three a fumble, and a board without a
            // move for the bot always gets one.
            if (!move || _random.between(0, 2) == 0) return anything(model);
            return Input{tick, "drag", move->from, move->to};
        }
        case Phase::endBuy:
            if (++_purchases > kMostPurchases) return Input{tick, "decline"};
            return Input{tick, model.getLevelMode() == LevelMode::christmas ? "continue" : "buy"};
        case Phase::deerOverlay: return Input{tick, "dismiss"};
        // In the remaining phases about one tick in 500 brings an input.
        default: return _random.between(0, 499) == 0 ? std::optional(anything(model)) : std::nullopt;
    }
}

Input RestlessPlayer::anything(const GameModel& model) {
    static constexpr const char* kVerbs[] = {"drag",    "drag",      "shovel", "shovel",
                                             "special", "reshuffle", "ox",     "bottle"};
    const Area window = model.getGrid().window();
    // Both ends of a range can be drawn, so a cell may lie one step outside the window: a width of
    // 9 gives x from -1 to 9.
    const Cell cell{_random.between(-1, window.width), window.bottom + _random.between(-1, window.height)};
    return {model.getTick(), _random.pick(kVerbs), cell, cell + _random.pick(kBase4)};
}

}  // namespace board::test
