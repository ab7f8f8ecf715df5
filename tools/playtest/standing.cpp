/*
 * Boils a profile down to a map from names to amounts, and judges the game by that map. One check
 * looks at a single map for impossible values, and the other compares two maps, taken before and
 * after an interruption. Both report by throwing harness::Failure.
 */
#include "playtest/standing.h"

#include <fmt/core.h>

#include <map>

#include "board/level/level_manager.h"
#include "player/meta/bag.h"
#include "player/services.h"

namespace playtest {
namespace {

using core::ToolType;
using harness::Failure;

// Call this again after an interruption instead of keeping the reference, because the game may
// have loaded its profile anew.
player::UserData& profileOf(const harness::Harness& game) {
    return game.game().player().userData;
}

std::map<std::string, int> holdingsOf(const player::UserData& profile) {
    std::map<std::string, int> holdings{{"level", profile.progress.getCurLevel()},
                                        {"stars", profile.progress.getTotalStar()},
                                        {"coins", profile.wallet.getCoin()},
                                        {"diamonds", profile.wallet.getDiamond()},
                                        {"energy", profile.energy.getHeart()}};
    // Counts up from 1 and stops at the first number that is not a booster, so boosters have to be
    // numbered without a gap to be included.
    for (int kind = 1; core::isBooster(ToolType{kind}); ++kind) {
        holdings[fmt::format("booster {}", kind)] = profile.boosters.getTool(ToolType{kind});
    }
    // The energy in a bag is part of the key, so it has to differ from bag to bag for each to keep
    // its own entry.
    for (const ToolType bag : player::kEnergyBags) {
        holdings[fmt::format("bags of {}", player::energyInBag(bag))] = profile.energyBags.getEnergyBagNum(bag);
    }
    return holdings;
}

}  // namespace

void checkBalances(const harness::Harness& game) {
    const auto holdings = holdingsOf(profileOf(game));
    for (const auto& [name, amount] : holdings) {
        if (amount < 0) throw Failure(fmt::format("a negative balance: {} is {}", name, amount));
    }
    const int level = holdings.at("level");
    if (!board::isMainLevel(level)) throw Failure(fmt::format("the player is at level {}", level));
}

void checkSaveSurvives(harness::Harness& game, const std::function<void()>& interruption) {
    // Nothing is written during a sign-in, which may yet replace the profile.
    if (!game.game().player().social.isFacebookLoginFinish) return interruption();
    // A map of plain numbers is a copy, which stays valid when the interruption ends the game.
    const auto before = holdingsOf(profileOf(game));
    const std::string id = profileOf(game).identity.getId();
    interruption();
    // This comes before the amounts, since a new profile could match a beginner's holdings and
    // pass unnoticed.
    if (profileOf(game).identity.getId() != id) throw Failure("the save is lost: the game has made a new profile");
    for (const auto& [name, amount] : holdingsOf(profileOf(game))) {
        // Gains are fine, as energy comes back with time: 3 before and 4 after passes, 4 before
        // and 3 after throws. The lookup finds every name because both maps are built from the
        // same keys.
        if (amount >= before.at(name)) continue;
        throw Failure(fmt::format("the save is behind: {} fell from {} to {}", name, before.at(name), amount));
    }
}

}  // namespace playtest
