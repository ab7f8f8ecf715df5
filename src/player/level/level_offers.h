#pragma once

#include <optional>

#include "board/level_facts.h"
#include "board/level_result.h"
#include "core/tool_type.h"
#include "player/context.h"
#include "player/level/level_end.h"
#include "player/store/reward.h"

/// What diamonds buy during a level. Paying is false, and takes nothing, when diamonds are short.
namespace player {

class UserData;

/// The ways on when the moves have run out.
class MovesOffer {
public:
    static constexpr int kSkipPrice = 50;

    MovesOffer(const Context& context, UserData& userData, board::LevelMode mode)
        : _context(context), _userData(userData), _mode(mode) {}

    bool canSkip() const;
    /// Takes the diamonds and pays the level as a win with three stars in one change, since the diamonds buy that win.
    /// Nothing when diamonds are short.
    std::optional<PaidResult> payForSkip(const board::LevelResult& result);

    /// Of five more moves or, in a Christmas level, of a fresh board.
    int price() const;
    /// The boosters in stock that would pay in place of diamonds.
    int ownedBoosters() const;
    bool payToGoOn();
    /// Spends the booster, if one paid, and reports the five moves.
    void useMoves();

private:
    const Context& _context;
    UserData& _userData;
    board::LevelMode _mode;
    bool _useTool = false;
};

/// Three boosters of a kind that the level's bar holds.
class BoosterOffer {
public:
    static constexpr int kCount = 3;

    /// Nothing for a kind that is not for sale.
    static std::optional<int> priceOf(core::ToolType booster);

    BoosterOffer(const Context& context, UserData& userData, core::ToolType booster)
        : _context(context), _userData(userData), _booster(booster) {}

    /// Takes the diamonds and hands the boosters over in one change, which the next frame saves whole; nothing when the
    /// diamonds are short or the boosters would pass what the bag holds of them, when the player is told.
    BagPurchase buy();

private:
    const Context& _context;
    UserData& _userData;
    core::ToolType _booster;
};

}  // namespace player
