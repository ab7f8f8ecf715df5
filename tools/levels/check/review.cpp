/*
 * Answers what the rules ask about a config, by plain searches through its lists. The queries
 * change nothing and keep no results, so each answer follows the config as it stands.
 */
#include <algorithm>

#include "board/grid/geometry.h"
#include "levels/check/rules.h"

namespace levels {

using board::Cell;
using board::Placement;
using core::Obs;

std::string nameOf(Cell cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

bool Review::isHole(Cell cell) const {
    return std::ranges::count(config.stone, cell) > 0;
}

std::vector<Cell> Review::openCells() const {
    std::vector<Cell> cells;
    for (const Cell cell : board::Area{.width = config.width, .height = config.height}) {
        if (!isHole(cell)) cells.push_back(cell);
    }
    return cells;
}

std::vector<Placement> Review::placed(Obs type) const {
    std::vector<Placement> found;
    // Pieces come first, then overlays. An item that is listed twice is found twice, whereas
    // cellsOf counts its cell once.
    for (const auto* list : {&config.obstruct, &config.ground}) {
        std::ranges::copy_if(*list, std::back_inserter(found),
                             [type](const Placement& item) { return item.type == type; });
    }
    return found;
}

std::set<Cell> Review::cellsOf(Obs type) const {
    std::set<Cell> cells;
    for (const Placement& item : placed(type)) cells.insert(item.cell);
    return cells;
}

Obs Review::pieceAt(Cell cell) const {
    // Overlays are not looked at, so a cell with nothing but water gives `none`.
    const auto piece = std::ranges::find(config.obstruct, cell, &Placement::cell);
    return piece == config.obstruct.end() ? Obs::none : piece->type;
}

int Review::targetOf(Obs type) const {
    const auto target = std::ranges::find(config.target, type, &board::Target::type);
    // A missing target reads as 0, which lets the rules ask for a target with `> 0`.
    return target == config.target.end() ? 0 : target->count;
}

bool Review::spawns(Obs type) const {
    return std::ranges::count(config.fallTypeAndProp, type, &board::FallShare::type) > 0;
}

bool Review::hasHats() const {
    // A hat can come as a spawn share or on a placed piece, of a fixed or a random animal;
    // balloons work alike.
    const auto isHat = [](Obs type) { return core::isHatAnimal(type) || type == Obs::hatrandom; };
    return spawns(Obs::hat) || std::ranges::any_of(config.obstruct, isHat, &Placement::type);
}

bool Review::hasBalloons() const {
    const auto isBalloon = [](Obs type) { return core::isBalloonAnimal(type) || type == Obs::balloonrandom; };
    return spawns(Obs::balloon) || std::ranges::any_of(config.obstruct, isBalloon, &Placement::type);
}

}  // namespace levels
