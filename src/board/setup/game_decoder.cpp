/*
 * Builds a playable board from a level record: the record is checked, laid out on the grid and
 * linked, and then shuffled into a start. Random pieces are drawn during the layout and remembered
 * with their source, so that checkGame can draw them again when a shuffle fails. Shuffling works
 * on the window, which is why the next page of a fish adventure needs the window moved down for a
 * moment. Every refusal carries the name of the record.
 */
#include "board/setup/game_decoder.h"

#include <fmt/core.h>

#include "board/board.h"
#include "board/matching/reshuffle.h"
#include "board/obstacles/swamps.h"
#include "board/setup/fall_links.h"
#include "board/setup/record_check.h"

namespace board {
namespace {

// Ends the search for a record that no draw can satisfy, which then becomes an error.
constexpr int kMaxRedraws = 10000;

bool isRandom(Obs type) {
    return type == Obs::randomtype || type == Obs::animalrandom || type == Obs::hatrandom || type == Obs::balloonrandom;
}

}  // namespace

core::Result<std::unique_ptr<Board>> decodeBoard(BoardSetup setup) {
    // Level 12 gives levelConfig_12, and as a guide levelConfig_guide12.
    const std::string name = fmt::format("levelConfig_{}{}", setup.isGuide ? "guide" : "", setup.config.level);
    const auto refuse = [&](const core::Error& error) {
        return core::Error{fmt::format("{}: {}", name, error.message)};
    };
    if (const auto checked = checkRecord(setup.config); !checked) return refuse(checked.error());
    // The rows under a fish adventure's window are its next page, which a row of holes keeps apart.
    if (setup.mode != LevelMode::fish) {
        if (const auto checked = checkRowsUnderWindow(setup.config); !checked) return refuse(checked.error());
    }

    // The setup is moved away here, so the name and the checks had to read it first.
    auto board = std::make_unique<Board>(std::move(setup));
    if (const auto decoded = GameDecoder(*board).decodeGame(); !decoded) return refuse(decoded.error());
    return board;
}

// The pieces go down before the links, which need the holes in place. A tutorial runs checkGame
// too, for the shuffle and the clearing of the flags, but its failure is ignored.
core::Result<> GameDecoder::decodeGame() {
    reDecodeFullScreen(_board.config, _board.grid.total());
    if (auto linked = initFallLinks(_board.grid, _board.config); !linked) return linked;

    // A tutorial's move is scripted, and the pages of a fish adventure are shuffled one by one.
    const bool hasStart = checkGame(!_isEmptyFall && !_board.isGuide) || _board.isGuide;
    const bool hasNextPage = _board.mode == LevelMode::fish && !_board.isGuide;
    if (!hasStart || (hasNextPage && !decodeBottomScreen())) {
        return core::Error{"no shuffle gives a start without a run and with a move"};
    }
    // checkGame has released the window's pieces only; this also reaches those in the other rows.
    for (const RandomPiece& piece : _randomPieces) piece.slot->isFixed = false;
    _board.dungeonData.initNewCommonPoolPos();
    _board.fallPropData.createCarrotInfo();
    _board.factors.initMode(ModeState::done);
    return {};
}

void GameDecoder::decodeNextPage(const LevelConfig& page) {
    // A page counts its rows from 0, so its cells are the grid's bottom rows without any offset.
    reDecodeFullScreen(page, {0, 0, page.width, page.height});
    // The page was tried when the level was made. Should it fail now, the dead-board test deals with it in play.
    decodeBottomScreen();
}

void GameDecoder::reDecodeFullScreen(const LevelConfig& config, Area area) {
    Grid& grid = _board.grid;
    // A cell that the record doesn't mention stays random. Later lists overwrite earlier ones.
    for (const Cell cell : area) placePiece(cell, {Obs::randomtype});
    for (const auto& [type, count, cell] : config.obstruct) placePiece(cell, {type, count});
    for (const Cell cell : config.stone) placePiece(cell, {Obs::stone});
    for (const Placement& placement : config.ground) placeGround(placement);
    // Movability and swamp pictures are worked out only when all pieces and ground are down.
    for (const Cell cell : area) grid.checkMovable(cell);
    initSwampInfo(grid);
    initEmptyConfig(area);
}

void GameDecoder::placePiece(Cell cell, PieceKind kind) {
    StructObjInfo& slot = _board.grid.getObjInfo(cell);
    _board.grid.place(slot, kind);
    slot.isInit = !isRandom(kind.type);
}

// What a count means depends on the type: an amount, a state, or the side of a fence. Belts fall
// to the default, as initFallLinks lays them.
void GameDecoder::placeGround(const Placement& placement) {
    const auto [type, count, cell] = placement;
    Overlays& overlays = _board.grid.getOverlays(cell);
    switch (type) {
        case Obs::bubble: overlays.bubble = count; break;
        case Obs::spidernet: overlays.spidernet = true; break;
        case Obs::spidernetwhite: overlays.spidernetwhite = count; break;
        case Obs::water: overlays.water = count == 1 ? Water::dry : Water::wet; break;
        case Obs::swamp: overlays.swamp = static_cast<Swamp>(count); break;
        case Obs::line: createLine(cell, static_cast<FenceSide>(count)); break;
        case Obs::pool:
        case Obs::octopus: placeBlock(placement); break;
        default: break;
    }
}

void GameDecoder::placeBlock(const Placement& placement) {
    const bool isPool = placement.type == Obs::pool;
    // Each cell of the block gets the same anchor and count, so the whole block can be found from
    // any of them.
    for (const Cell part : kBlockCells) {
        placePiece(placement.cell + part, {isPool ? Obs::pool : Obs::square});
        Overlays& overlays = _board.grid.getOverlays(placement.cell + part);
        (isPool ? overlays.pool : overlays.octopus) = Block{placement.cell, placement.count};
    }
}

/// A fence on the board's right or top rim is dropped: it would separate nothing.
void GameDecoder::createLine(Cell cell, FenceSide side) {
    const std::pair<FenceSide, Edge> edges[] = {{FenceSide::bottom, Edge::under(cell)},
                                                {FenceSide::right, Edge::rightOf(cell)},
                                                {FenceSide::top, Edge::over(cell)},
                                                {FenceSide::left, Edge::leftOf(cell)}};
    for (const auto& [each, edge] : edges) {
        // On those rims the edge belongs to a cell outside the grid, so this test must come before
        // getLineInfo.
        if (each == side && _board.grid.total().contains(edge.cell))
            _board.grid.getLineInfo(edge).lineState = kFenceHits;
    }
}

void GameDecoder::initEmptyConfig(Area area) {
    for (const Cell cell : area) {
        StructObjInfo& slot = _board.grid.getObjInfo(cell);
        if (slot.type == Obs::empty) {
            slot.resetInfo();
            slot.land();
            slot.fillAble = true;
            // Waives the demand for a first move in decodeGame.
            _isEmptyFall = true;
        } else if (isRandom(slot.type)) {
            // Pieces that the record asked for by kind keep their place in the first shuffle;
            // plain random ones may move.
            slot.isFixed = slot.type != Obs::randomtype;
            // The source is copied before draw overwrites the slot's type, or a redraw couldn't
            // tell what to draw from.
            draw(_randomPieces.emplace_back(RandomPiece{&slot, {slot.type, slot.count}}));
        }
    }
}

// Goes by the source and not by what the slot holds now, so it can be repeated. A balloon keeps
// its count.
void GameDecoder::draw(const RandomPiece& piece) {
    FallPropData& odds = _board.fallPropData;
    const auto place = [&](PieceKind kind) { _board.grid.place(*piece.slot, kind); };
    switch (piece.source.type) {
        case Obs::animalrandom: return place(PieceKind::plain(odds.getAnimalFallType()));
        case Obs::hatrandom: return place({odds.getRealFallType(Obs::hat)});
        case Obs::balloonrandom: return place({odds.getRealFallType(Obs::balloon), piece.source.count});
        default: return place(PieceKind::plain(odds.createObjType()));
    }
}

/// Shuffles the window, drawing its random pieces again as often as it takes. From then on a reshuffle may move the
/// window's placed animals too.
bool GameDecoder::checkGame(bool needsMove) {
    Grid& grid = _board.grid;
    // Works on a copy, because the pieces outside this window are still needed for the next page
    // and by decodeGame.
    std::vector<RandomPiece> inWindow = _randomPieces;
    std::erase_if(inWindow, [&](const RandomPiece& piece) { return !grid.isValid(piece.slot->cell); });

    bool hasStart = reArrangeAtStart(_board, needsMove);
    // Without random pieces in the window a redraw would change nothing, so the first failure
    // stands. Otherwise up to 10001 shuffles are tried.
    for (int redraws = 0; !hasStart && !inWindow.empty() && redraws < kMaxRedraws; ++redraws) {
        for (const RandomPiece& piece : inWindow) draw(piece);
        hasStart = reArrangeAtStart(_board, needsMove);
    }
    // Must follow the last shuffle, which still needs the flags.
    for (const Cell cell : grid.window()) grid.getObjInfo(cell).isInit = grid.getObjInfo(cell).isFixed = false;
    return hasStart;
}

bool GameDecoder::decodeBottomScreen() {
    _board.grid.setTraverseBase(0);
    const bool hasStart = checkGame(true);
    // The window goes back to the page in play whether or not the shuffle succeeded.
    _board.grid.setTraverseBase(kPageStride);
    return hasStart;
}

}  // namespace board
