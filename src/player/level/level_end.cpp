/*
 * Turns the result of a finished level into changes to the player's profile. A main level's result
 * goes to payLevelRewards, which pays energy and coins, lets recordLevel store the best score and
 * move the progress on, and asks for a save last, so that the save follows every change. An event
 * level's result goes to creditEventLevel, which adds to the event's own count and leaves level
 * progress alone. Coins on both paths pass through payCoins, which gives the wallet and the
 * statistics the same amount.
 */
#include "player/level/level_end.h"

#include <algorithm>
#include <array>

#include "board/level/level_manager.h"
#include "player/events/adventure_info.h"
#include "player/events/christmas_info.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"
#include "player/save/save_request.h"
#include "player/social_state.h"

namespace player {
namespace {

/// By the number of stars.
constexpr std::array<LevelPayout, 4> kStarRewards{{{0, 0}, {50, 0}, {150, 2}, {300, 5}}};
constexpr int kAllStars = 3;
constexpr int kNoScore = -1;

// A star count outside 0 to 3 earns nothing, and the check also keeps the index inside the table.
LevelPayout rewardOf(int stars) {
    return stars >= 0 && stars <= kAllStars ? kStarRewards[static_cast<std::size_t>(stars)] : LevelPayout{};
}

int payCoins(const Context& context, UserData& userData, int coins) {
    userData.wallet.addCoin(coins);
    context.statistics.sendCurrencyChange(core::ToolType::coin, coins, getEventId(stat::LEVELEND_BONUS));
    return coins;
}

// needUnlock is read before setLock changes it. Winning the page's last level again while its gate
// still waits comes through here once more, and then answers false.
bool reachGate(UserData& userData, int level) {
    const bool isNew = !userData.progress.needUnlock();
    userData.progress.setLock(true);
    userData.progress.setCurLevel(level);
    userData.setScoreByLevel(level + 1, kNoScore);
    return isNew;
}

bool unlockLevel(UserData& userData, int level) {
    userData.progress.getLevelInfo(level).lock = false;
    // The current level only moves forward: a level at or behind it just loses its lock.
    if (userData.progress.getCurLevel() >= level) return false;
    userData.progress.setCurLevel(level);
    userData.setScoreByLevel(level, kNoScore);
    return true;
}

/// Records the best score of a won main level, and opens the next level or, after a page's last, sets the gate.
/// Answers whether that took the player somewhere new.
bool recordLevel(const Context& context, UserData& userData, const board::LevelResult& result) {
    LevelRecord& record = userData.progress.getLevelInfo(result.level);
    record.starNum = std::max(record.starNum, result.stars);
    if (record.score < result.score) {
        record.score = result.score;
        userData.setScoreByLevel(result.level, result.score);
        if (context.social.saveScores) context.social.saveScores();
    }

    const int next = result.level + 1;
    // If the next level is already open, this was a replay, and the progress stays as it is.
    if (!userData.progress.getLevelInfo(next).lock) return false;
    return result.level % board::kLevelsPerPage == 0 ? reachGate(userData, result.level) : unlockLevel(userData, next);
}

}  // namespace

board::LevelResult withSkipAsWin(board::LevelResult result) {
    if (result.skipped) {
        result.victory = true;
        result.stars = kAllStars;
        // A score already above the last threshold is kept: with a threshold of 3000, 1200 becomes
        // 3000 but 3500 stays.
        result.score = std::max(result.score, result.starScore.back());
    }
    return result;
}

LevelPayout payLevelRewards(const Context& context, UserData& userData, const board::LevelResult& result) {
    const LevelPayout reward = rewardOf(result.stars);
    LevelPayout paid{.energy = reward.energy};
    userData.energy.addHeart(reward.energy);

    int& recordedStars = userData.progress.getLevelInfo(result.level).starNum;
    if (recordedStars <= result.stars) {
        // Only the difference to the earlier stars is paid. Going from one star to three pays 300
        // - 50 = 250 coins; three stars again pay 0, though the 5 energy comes each time. A result
        // with fewer stars than recorded skips this block, so the record never drops.
        const int earlierCoins = rewardOf(std::exchange(recordedStars, result.stars)).coins;
        paid.coins = payCoins(context, userData, reward.coins - earlierCoins);
    }
    if (result.victory) {
        userData.tasks.playLevel();
        if (result.bonusCoin > 0) paid.coins += payCoins(context, userData, result.bonusCoin);
    }
    if (result.stars > 0) paid.reachedNew = recordLevel(context, userData, result);
    context.save.saveData();
    return paid;
}

void creditEventLevel(const Context& context, UserData& userData, const board::LevelResult& result) {
    if (result.eventCoins > 0) payCoins(context, userData, result.eventCoins);
    // Any mode other than Christmas is credited to the adventure.
    if (result.mode == board::LevelMode::christmas) {
        userData.getChristmasInfo().addTotalNum(result.caught);
        context.tracker.logChrismasResult(result.caught);
    } else {
        userData.getAdvInfo().addCollect(result.caught);
    }
}

}  // namespace player
