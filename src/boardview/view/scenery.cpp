/*
 * Fills a parent node with a board's static sprites, reading the grid and keeping nothing itself.
 * Most functions walk the cells or pieces of an area and place sprites in board points, so that
 * one part of a board can be furnished apart from the rest. The side borders differ: they follow
 * the window and are placed from an origin that the caller gives. Sprites go in at the default z,
 * so the order of the calls decides what covers what.
 */
#include "boardview/view/scenery.h"

#include <fmt/format.h>

#include "board/grid/grid.h"
#include "board/grid/scenery.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/scene/sprite.h"
#include "res/board.h"
#include "res/hud.h"

namespace boardview {
namespace {

using board::Cell;

constexpr engine::Color kBackColor = engine::Color::hex(0x1b3a70);
constexpr float kDarkBackOpacity = 218;
constexpr float kLightBackOpacity = 194;
constexpr float kSideBorderReach = 47;
constexpr Vec2 kSnowPlace{0, -30};

/// The turn of a picture that is drawn for things that pass downwards.
float turnFor(board::Direction direction) {
    // The heading of {0, -1} is 90, so a way straight down gives no turn, and a way to the right,
    // with heading 0, gives -90: a quarter turn counterclockwise.
    return headingOf(placeOf(board::getDiffByDir(direction))) - headingOf({0, -1});
}

}  // namespace

void addCellBacks(Node& parent, const board::Grid& grid, board::Area area) {
    for (const Cell cell : area) {
        if (grid.isStone(cell)) continue;
        Sprite& back = addSprite(parent, res::SQUARE, placeOf(cell));
        back.setColor(kBackColor);
        // Neighbours differ by one in x + y, so the two shades alternate. Testing against 0 also
        // holds for negative sums, where the remainder is -1.
        back.setOpacity((cell.x + cell.y) % 2 == 0 ? kDarkBackOpacity : kLightBackOpacity);
    }
}

void addBorders(Node& parent, const board::Grid& grid, board::Area area) {
    for (const board::BorderPiece& piece : board::getBorderArray(grid, area)) {
        addSprite(parent, fmt::format("BORDER_{}", piece.number), toVec2(piece.position()));
    }
}

void addDoorsAndBoxes(Node& parent, const board::Grid& grid, board::Area area) {
    for (const board::TransDoor& door : board::getTransDoors(grid)) {
        // The grid lists the doors of the whole board, so those outside the area are dropped here.
        if (!area.contains(door.cell) || grid.isStone(door.cell)) continue;
        addTransDoor(parent, door.isEntry, toVec2(door.position)).setRotation(turnFor(door.dir));
    }
    for (const Cell cell : area) {
        if (!grid.getPosInfo(cell).isBox) continue;
        ObjectManager::addIcon(parent, Obs::box, toVec2(board::getBoxPosition(grid, cell)))
            .setRotation(turnFor(grid.getPosInfo(cell).dir));
    }
}

void addSnow(Node& parent, const board::Grid& grid, board::Area area) {
    for (const Cell foot : grid.getFeet()) {
        if (area.contains(foot)) addSprite(parent, res::SNOWDRIFT, placeOf(foot) + kSnowPlace);
    }
}

Animation& addTransDoor(Node& parent, bool isEntry, Vec2 position) {
    auto& door =
        parent.addChild(ArmatureManager::getArmatureWithNoRecycle(isEntry ? Obs::transtool_in : Obs::transtool_out));
    door.setPosition(position);
    return door;
}

void addSideBorders(Node& parent, const board::Grid& grid, Vec2 origin) {
    for (const board::SideBorder& side : board::getSideBorderArray(grid)) {
        // The row counts from the bottom of the window, not of the board: in a window 9 cells high
        // the top strip starts from row 8. The reach of 47 from the cell's centre passes the edge
        // of a 64-point cell by 15.
        const Vec2 cell = origin + placeOf({side.x, side.top ? grid.window().height - 1 : 0});
        addSprite(parent, res::BORDER_15, cell + Vec2{0, side.top ? kSideBorderReach : -kSideBorderReach})
            .setRotation(side.top ? 0 : 180);
    }
}

}  // namespace boardview
