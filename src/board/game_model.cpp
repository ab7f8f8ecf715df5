/*
 * Turns level records into a playable board and passes outside calls on to it.
 * createConfigWithLevel reads the records and hands them to create, which picks the mode, checks
 * the number of records and decodes the board, returning the first error it meets. After that the
 * object is a thin front: start opens play, updateFrame steps the board, and the getters read its
 * parts. Answers that end a wait go through answer, which compares the current phase with the
 * expected one, so that a late or repeated answer has no effect.
 */
#include "board/game_model.h"

#include <fmt/core.h>

#include "board/audit/audit.h"
#include "board/board.h"
#include "board/flow/level_end.h"
#include "board/input/boosters.h"
#include "board/level/csv_file_reader.h"
#include "board/level/level_manager.h"
#include "board/obstacles/deer.h"
#include "board/setup/game_decoder.h"
#include "board/setup/record_check.h"

namespace board {
namespace {

// A copy challenge plays as a normal level, whatever mode its number would give.
LevelMode modeOf(int level, const LevelFacts& facts) {
    return facts.copyChallenge ? LevelMode::normal : levelModeOf(level);
}

/// Tries the later pages now, so that a bad one is refused before the level starts.
core::Result<std::unique_ptr<Board>> decodeFishAdventure(std::vector<LevelConfig> pages, const LevelFacts& facts) {
    for (const LevelConfig& page : pages) {
        if (const auto checked = checkFishPage(page); !checked) {
            return core::Error{fmt::format("levelConfig_{}: {}", page.level, checked.error().message)};
        }
        // Each page, the first included, is merged with the first and decoded in full. The trial
        // board is then dropped; only its error matters.
        LevelConfig trial = mergeConfig(pages.front(), page);
        trial.level = page.level;
        if (auto tried = decodeBoard({std::move(trial), facts, LevelMode::fish}); !tried) return tried;
    }
    // Pages 0 and 1 form the opening board, and the rest travel with it for later. The merge must
    // come before the erase, which removes both. create has already checked the number of pages.
    LevelConfig merged = mergeConfig(pages[0], pages[1]);
    pages.erase(pages.begin(), pages.begin() + 2);
    return decodeBoard({std::move(merged), facts, LevelMode::fish, false, std::move(pages)});
}

int recordsOf(LevelMode mode) {
    return mode == LevelMode::fish ? kFishPagesPerGroup : 1;
}

}  // namespace

core::Result<std::unique_ptr<GameModel>> GameModel::createConfigWithLevel(CSVFileReader& reader, int level,
                                                                          const LevelFacts& facts) {
    const LevelMode mode = modeOf(level, facts);
    // The mode comes from the level asked for, but a fish adventure reads its pages from a shifted
    // place: level 5 with a fishGroupLevel of 14 starts at record 19.
    const int first = mode == LevelMode::fish ? level + facts.fishGroupLevel : level;
    std::vector<LevelConfig> records;
    for (int i = 0; i < recordsOf(mode); ++i) {
        auto record = reader.getRecordConfig(first + i);
        if (!record) return record.error();
        records.push_back(*std::move(record));
    }
    return create(std::move(records), facts);
}

core::Result<std::unique_ptr<GameModel>> GameModel::create(std::vector<LevelConfig> records, const LevelFacts& facts) {
    // The mode is worked out again from the first record's own number. An empty list counts as
    // normal, so front() is not touched and the count check below refuses it.
    const LevelMode mode = records.empty() ? LevelMode::normal : modeOf(records.front().level, facts);
    if (std::ssize(records) != recordsOf(mode)) {
        return core::Error{fmt::format("this level needs {} record(s), not {}", recordsOf(mode), records.size())};
    }
    auto board = mode == LevelMode::fish ? decodeFishAdventure(std::move(records), facts)
                                         : decodeBoard({std::move(records.front()), facts, mode});
    if (!board) return board.error();
    return std::make_unique<GameModel>(*std::move(board));
}

GameModel::GameModel(std::unique_ptr<Board> board) : _board(std::move(board)) {}

// Defined here because Board is an incomplete type in the header, and unique_ptr needs the full
// type to delete it.
GameModel::~GameModel() = default;

void GameModel::setListeners(const Listeners& listeners) {
    _board->show.setListeners(listeners);
}

void GameModel::start() {
    if (getPhase() == Phase::intro) showInitTool(*_board);
}

void GameModel::updateFrame() {
    _board->updateFrame();
}

GameController& GameModel::getGameController() {
    return _board->controller;
}

const GameController& GameModel::getGameController() const {
    return _board->controller;
}

/// True if the level was waiting for this answer, which it then no longer is.
bool GameModel::answer(Phase question) {
    if (getPhase() != question) return false;
    // The wait is cleared before the caller acts, so that the action can set a new one without
    // losing it.
    _board->stateMachine.waitFor(Phase::busy);
    return true;
}

void GameModel::buyMoveFinish() {
    if (answer(Phase::endBuy)) _board->stateMachine.buyMoveFinish();
}

void GameModel::restartDeer() {
    // The mode is tested first, since answer() would use up the offer even on a level that has no
    // deer to restart.
    if (_board->mode == LevelMode::christmas && answer(Phase::endBuy)) _board->christmasData.restartDeer();
}

void GameModel::forceEndGame() {
    // A failed answer() changes nothing, so the second phase can still be tried.
    if (answer(Phase::endBuy) || answer(Phase::playersTurn)) _board->stateMachine.forceEndGame();
}

void GameModel::setLevelSkipped(bool skipped) {
    _board->hasSkipLevel = skipped;
}

void GameModel::closeDeerTip() {
    // Only looks at the phase and does not use answer(), because the player's turn must go on
    // after the tip closes.
    if (getPhase() == Phase::playersTurn) _board->hint.resetPlayTishi();
}

void GameModel::closeDeerOverlay() {
    if (answer(Phase::deerOverlay)) _board->stateMachine.setGameState(GameState::checkEndBuy);
}

void GameModel::upLoadLevelInfo() {
    if (getPhase() != Phase::ended) reportAbandoned(*_board);
}

Phase GameModel::getPhase() const {
    return _board->stateMachine.getPhase();
}

bool GameModel::isGameOver() const {
    return _board->stateMachine.isGameOver();
}

LevelResult GameModel::getResult() const {
    // Qualified, since the member of the same name hides the free function.
    return board::getResult(*_board);
}

std::int64_t GameModel::getTick() const {
    return _board->timers.now();
}

const LevelConfig& GameModel::getLevelConfig() const {
    return _board->config;
}

const LevelFacts& GameModel::getFacts() const {
    return _board->facts;
}

int GameModel::getLevel() const {
    return board::getLevel(*_board);
}

LevelMode GameModel::getLevelMode() const {
    return _board->mode;
}

bool GameModel::isGuideModel() const {
    return _board->isGuide;
}

const Grid& GameModel::getGrid() const {
    return _board->grid;
}

float GameModel::getScroll() const {
    return static_cast<float>(_board->scroll.getPosition());
}

std::optional<Point> GameModel::getCommonPoolPos() const {
    return _board->dungeonData.getCommonPoolPos();
}

std::optional<Cell> GameModel::findTopGridDeer() const {
    const std::optional<TopDeer> deer = board::findTopGridDeer(_board->grid);
    return deer ? std::optional(deer->cell) : std::nullopt;
}

int GameModel::getMoveCount() const {
    return _board->moves.getMoveCount();
}

int GameModel::getCurScore() const {
    return _board->statisticConfig.getCurScore();
}

std::span<const TargetCounter> GameModel::getTotalTarget() const {
    return _board->statisticConfig.getTotalTarget();
}

Gauge GameModel::getGauge() const {
    // The order decides when several apply: the fish bottle goes before the ox, and the ox before
    // the eggs.
    if (_board->mode == LevelMode::fish) return Gauge::fishBottle;
    if (_board->ragingOxData.isRagingOxEnable()) return Gauge::ragingOx;
    return _board->easterData.hasCounter() ? Gauge::eggs : Gauge::none;
}

double GameModel::getRagePercent() const {
    return _board->ragingOxData.getPercent();
}

double GameModel::getBottleLevel() const {
    return _board->fishBottle.getLevel();
}

std::uint64_t GameModel::checksum() const {
    return checksumOf(*_board);
}

std::optional<std::string> GameModel::findBrokenInvariant() const {
    return board::findBrokenInvariant(*_board);
}

}  // namespace board
