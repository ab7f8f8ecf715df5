#include "playtest/level_driver.h"

#include "board/level/level_manager.h"
#include "board/level/level_parser.h"
#include "boardview/hud/tool_sprite.h"
#include "boardview/level/back_ground.h"
#include "boardview/view/logic_layer.h"
#include "engine/events/input.h"
#include "engine/graphics/pictures.h"
#include "engine/runtime/director.h"
#include "harness/failure.h"
#include "ui/services.h"

namespace playtest {
namespace {

using board::Phase;
using harness::Failure;

constexpr int kVeteranLevel = 100;
constexpr double kLongestMove = 300;

}  // namespace

board::LevelFacts veteranFacts(std::uint64_t seed) {
    board::LevelFacts facts;
    facts.seed = seed;
    facts.curLevel = kVeteranLevel;
    return facts;
}

std::unique_ptr<board::GameModel> makeModel(std::string_view text, const board::LevelFacts& facts, int level) {
    auto record = board::parseLevel(text, "sample board");
    if (!record) throw Failure(record.error().message);
    record->level = level;
    const bool hasPages = board::levelModeOf(level) == board::LevelMode::fish;
    auto model = board::GameModel::create(std::vector(hasPages ? board::kFishPagesPerGroup : 1, *record), facts);
    if (!model) throw Failure(model.error().message);
    return std::move(*model);
}

void LevelDriver::open(int level) {
    _game.activate();
    _game.director().replaceScene<boardview::GameScene>(level);
    opened();
}

void LevelDriver::open(std::unique_ptr<board::GameModel> model) {
    _game.activate();
    _game.director().replaceScene<boardview::GameScene>(std::move(model));
    opened();
}

/// The graphics driver lets go of a deleted picture only at the next draw, so a level run for long undrawn would hold
/// the old scene's pictures as well as its own. The window never does that: it draws after every frame's ticks.
void LevelDriver::opened() {
    do _game.step();
    while (_game.director().isChangingScene());
    _game.draw();
    begin();
}

void LevelDriver::begin() {
    // The level shows once its picture is on the card. A game whose pictures come in their own time runs its frames
    // far faster undrawn than a decoding takes, so each frame waits here for what is being decoded.
    const bool shown = _game.runUntil([this] {
        _game.director().pictures().finishDecoding();
        return _game.find<boardview::BackGround>() != nullptr;
    });
    if (!shown) throw Failure("the level does not show");
    const bool begun = _game.runUntil([this] {
        ui::services().customManager.closeGuide();
        return model().getPhase() != Phase::intro;
    });
    if (!begun) throw Failure("the level does not begin");
    settle();
}

boardview::GameScene& LevelDriver::scene() const {
    auto* level = dynamic_cast<boardview::GameScene*>(&_game.scene());
    if (!level || !level->getGameModel()) throw Failure("no level is running");
    return *level;
}

board::GameModel& LevelDriver::model() const {
    return *scene().getGameModel();
}

engine::Vec2 LevelDriver::placeOf(board::Cell cell) const {
    const boardview::LogicLayer* board = scene().getLogicLayer();
    if (!board) throw Failure("the board is not built yet");
    return board->getCellPosition(cell);
}

void LevelDriver::swap(board::Cell from, board::Cell to) {
    _game.input().touchDown(placeOf(from));
    _game.input().touchMove(placeOf(to));
    _game.input().touchUp(placeOf(to));
}

void LevelDriver::tapCell(board::Cell cell) {
    _game.input().tap(placeOf(cell));
}

void LevelDriver::tapTool(core::ToolType type) {
    using boardview::ToolSprite;
    const auto* slot = harness::find<ToolSprite>(*scene().getBackground(),
                                                 [type](const ToolSprite& tool) { return tool.getToolType() == type; });
    if (!slot) throw Failure("the bar has no such booster");
    _game.input().tap(slot->worldBox().center());
}

levels::Move LevelDriver::botMove() {
    const auto move = _bot.chooseMove(model());
    if (!move) throw Failure("the board has no move");
    swap(move->from, move->to);
    return *move;
}

void LevelDriver::settle() {
    if (!_game.runUntil([this] { return model().getPhase() != Phase::busy; }, kLongestMove)) {
        throw Failure("the board does not settle");
    }
}

void LevelDriver::playToEnd(int moves) {
    for (int move = 0; move < moves && model().getPhase() == Phase::playersTurn; ++move) {
        botMove();
        settle();
    }
}

}  // namespace playtest
