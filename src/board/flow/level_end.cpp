/*
 * Gathers the final figures of a level into one LevelResult and hands it to the end screen and the
 * report. Main play means normal mode outside a copy challenge; first passes and event credits are
 * limited to it. Leaving early sends the same result with the victory taken out, and a skipped
 * level is not reported.
 */
#include "board/flow/level_end.h"

#include "board/board.h"

namespace board {
namespace {

constexpr int kFirstCopyLevel = 3000;
constexpr int kCoinsPerCoinPiece = 2;
constexpr int kEventCoinsByStars[] = {0, 50, 150, 300};
constexpr int kFirstCakeLevel = 16;
constexpr int kFirstContestLevel = 17;

bool isMainPlay(const Board& board) {
    return board.mode == LevelMode::normal && !board.facts.copyChallenge;
}

int catchOf(const Board& board) {
    // Modes other than fish are taken to collect hats. Without such a target the catch is 0.
    const Obs wanted = board.mode == LevelMode::fish ? Obs::fish : Obs::hat;
    for (const TargetCounter& counter : board.statisticConfig.getTotalTarget()) {
        if (counter.type == wanted) return counter.number;
    }
    return 0;
}

void checkEventEnd(Board& board) {
    const StatisticConfig& statistics = board.statisticConfig;
    if (board.config.level >= kFirstContestLevel) {
        // Without a team this still reports, with 0 pieces.
        board.show.level().teamPiecesWon(board.facts.team ? statistics.getTempNum(*board.facts.team) : 0);
    }
    if (board.config.level >= kFirstCakeLevel && board.facts.cake)
        board.show.level().cakePiecesWon(statistics.getTally());
}

void upLoadLevelInfo(Board& board, const LevelResult& result) {
    if (!result.skipped) board.show.level().levelReported(result);
}

}  // namespace

int getLevel(const Board& board) {
    // The remainder keeps copies within 3000 to 5999: level 12 becomes 3012, and level 3012 stays
    // 3012.
    return board.facts.copyChallenge ? kFirstCopyLevel + board.config.level % kFirstCopyLevel : board.config.level;
}

LevelResult getResult(const Board& board) {
    const StatisticConfig& statistics = board.statisticConfig;
    const bool victory = statistics.isVictory();
    const bool isEvent = board.mode != LevelMode::normal;
    // A lost main level has no stars whatever its score, while event modes and copy challenges
    // keep those that the score earned.
    const int stars = victory || !isMainPlay(board) ? statistics.getStars() : 0;
    // In event modes the stars index kEventCoinsByStars, so they must lie between 0 and 3; 2 stars
    // pay 150 coins.
    return {
        .level = getLevel(board),
        .mode = board.mode,
        .copyChallenge = board.facts.copyChallenge,
        .victory = victory,
        .skipped = board.hasSkipLevel,
        .firstPass = victory && isMainPlay(board) && !board.facts.hasStar,
        .stars = stars,
        .score = statistics.getCurScore(),
        .bonusCoin = kCoinsPerCoinPiece * statistics.getTempNum(Obs::gamecoin),
        .eggs = board.easterData.getEggs(),
        .caught = isEvent ? catchOf(board) : 0,
        .eventCoins = isEvent ? kEventCoinsByStars[stars] : 0,
        .targets = {statistics.getTotalTarget().begin(), statistics.getTotalTarget().end()},
        .starScore = board.config.starScore,
        .moveLimit = board.config.move,
        .usedMoves = board.moves.getUsedMove(),
        .seconds = board.seconds(),
        .itemUsed = board.moves.isItemUsed(),
    };
}

void showEndLayer(Board& board) {
    // Taken once, before the phase changes and the listeners run, so the end screen and the report
    // show the same figures.
    const LevelResult result = getResult(board);
    board.stateMachine.waitFor(Phase::ended);
    board.controller.setTouchEnabled(true);
    board.show.level().levelEnded(result);
    if (result.victory && isMainPlay(board)) checkEventEnd(board);
    upLoadLevelInfo(board, result);
}

void reportAbandoned(Board& board) {
    LevelResult result = getResult(board);
    // Leaving never counts as a win, even if the targets had been met by then.
    result.victory = false;
    result.firstPass = false;
    upLoadLevelInfo(board, result);
}

}  // namespace board
