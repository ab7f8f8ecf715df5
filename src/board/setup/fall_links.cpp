/*
 * Lays the links by which one cell feeds another, in an order that matters. Holes break the links
 * around them, portals then join their ends, and spawn cells come last because they may cut a link
 * made before. Only on these links are circles looked for and the directions of portal exits set.
 */
#include "board/setup/fall_links.h"

#include <fmt/core.h>

#include <map>

#include "board/grid/grid.h"
#include "board/setup/record_check.h"

namespace board {
namespace {

/// The cell is no longer fed by another.
void cutUpLink(Grid& grid, Cell cell) {
    // The feeder may already lead elsewhere, since connect overwrites an entry's down without
    // telling the cell it used to feed. Its new link must survive.
    std::optional<Cell>& up = grid.getPosInfo(cell).up;
    if (up && grid.getPosInfo(*up).down == cell) grid.getPosInfo(*up).down.reset();
    up.reset();
}

void cutAroundHole(Grid& grid, Cell hole) {
    cutUpLink(grid, hole);
    // Rows count upwards, so a hole in row 0 has no cell below it to cut off.
    if (hole.y > 0) cutUpLink(grid, hole + Direction::DOWN);
}

void connect(Grid& grid, const Portal& portal) {
    cutUpLink(grid, portal.exit);
    grid.getPosInfo(portal.entry).down = portal.exit;
    StructPosInfo& exit = grid.getPosInfo(portal.exit);
    exit.up = portal.entry;
    exit.isTop = false;
}

void addSpawn(Grid& grid, Cell cell) {
    StructPosInfo& place = grid.getPosInfo(cell);
    place.isTop = true;
    if (place.up && grid.isValid(*place.up)) cutUpLink(grid, cell);
}

/// Pieces leave a portal's exit towards the neighbour that it feeds, and otherwise as they entered the portal.
void initDirection(Grid& grid, const Portal& portal) {
    StructPosInfo& exit = grid.getPosInfo(portal.exit);
    const std::optional<Direction> onwards = exit.down ? getLogicDir(portal.exit, *exit.down) : std::nullopt;
    exit.dir = onwards.value_or(grid.getPosInfo(portal.entry).dir);
}

void initStreak(Grid& grid, const LevelConfig& config) {
    std::map<Cell, Cell> previous;
    for (const Placement& placement : config.ground) {
        if (placement.type == Obs::streak) previous[beltSuccessor(config, placement)] = placement.cell;
    }
    for (const auto& [next, cell] : previous) {
        const std::optional<Direction> out = getLogicDir(cell, next);
        // The lookup throws if no belt leads to this cell, so the belts must form closed loops, as
        // checkBelts demands.
        const std::optional<Direction> in = getLogicDir(previous.at(cell), cell);
        // Where the belt jumps back to its start, it runs on as it came.
        grid.getPosInfo(cell).belt = Belt{next, out.value_or(in.value_or(Direction::RIGHT)), getCornerDir(out, in)};
    }
}

// A chain without a repeat is no longer than the number of cells. On a 9 by 9 grid it has run out
// after 81 steps, so a cell that is left then means a circle.
bool isFedInACircle(const Grid& grid, Cell start) {
    std::optional<Cell> cell = start;
    for (int steps = grid.total().width * grid.total().height; cell && steps > 0; --steps)
        cell = grid.getPosInfo(*cell).up;
    return cell.has_value();
}

}  // namespace

core::Result<> initFallLinks(Grid& grid, const LevelConfig& config) {
    for (const Cell hole : config.stone) cutAroundHole(grid, hole);
    for (const Portal& portal : config.connect) connect(grid, portal);
    for (const Cell cell : config.fall) addSpawn(grid, cell);
    for (const Cell cell : config.box) grid.getPosInfo(cell).isBox = true;
    // The spawn cells must be in by now, as their cuts may open a circle.
    for (const Portal& portal : config.connect) {
        if (isFedInACircle(grid, portal.exit)) {
            return core::Error{
                fmt::format("pieces would fall in a circle through {},{}", portal.exit.x, portal.exit.y)};
        }
        initDirection(grid, portal);
    }
    initStreak(grid, config);
    grid.initBaseArray();
    return {};
}

}  // namespace board
