/*
 * Checks what holds for main levels alone: the targets fit what is placed or spawned, bubbles,
 * carrots and the ox have what they need, and no kind shows before its first level. As a last step
 * it builds a real GameModel from the config and looks for runs and moves on the opening board.
 */
#include <algorithm>

#include "board/game_model.h"
#include "board/grid/piece.h"
#include "board/level/level_words.h"
#include "levels/check/rules.h"

namespace levels {
namespace {

using board::Cell;
using board::levelWordOf;
using core::Obs;

/// The level whose page or tutorial introduces a kind.
constexpr std::pair<Obs, int> kFirstLevels[] = {
    {Obs::bubble, 8},     {Obs::carrot, 11},         {Obs::cabbage, 16},      {Obs::line, 21},     {Obs::spidernet, 26},
    {Obs::rat, 31},       {Obs::spidernetwhite, 56}, {Obs::grass, 65},        {Obs::streak, 76},   {Obs::gamecoin, 106},
    {Obs::catstone, 136}, {Obs::changeBall, 151},    {Obs::hat, 196},         {Obs::swamp, 226},   {Obs::balloon, 241},
    {Obs::hamster, 271},  {Obs::ragingox, 331},      {Obs::grassbottle, 391}, {Obs::octopus, 466},
};

/// A target of these kinds asks for all that are placed.
constexpr Obs kCountedKinds[] = {Obs::bubble, Obs::spidernetwhite, Obs::rat, Obs::cabbage};
constexpr Obs kEventKinds[] = {Obs::fish, Obs::ice, Obs::water, Obs::pool};

// Some kinds come in more than one form, such as hats that animals wear, and need a test of their
// own. The others show if they spawn or are placed.
bool shows(const Review& review, Obs type) {
    switch (type) {
        case Obs::hat: return review.hasHats();
        case Obs::balloon: return review.hasBalloons();
        case Obs::ragingox: return review.config.extraType > 0;
        case Obs::grassbottle:
            // The bottle is recognised as grass with a special count, not by a type of its own
            // among the placed items.
            return std::ranges::count(review.placed(Obs::grass), board::kGrassBottle, &board::Placement::count) > 0;
        default: return review.spawns(type) || !review.placed(type).empty();
    }
}

void checkTarget(Review& review, const board::Target& target) {
    const auto placed = std::ssize(review.placed(target.type));
    const std::string_view word = levelWordOf(target.type);
    if (std::ranges::count(kCountedKinds, target.type) > 0) {
        review.require(target.count == placed, "the {} target is {}, but {} are placed", word, target.count, placed);
    } else if (target.type == Obs::carrot) {
        // Fewer may be placed than asked for, as the rest can fall in: 2 placed for a target of 5
        // pass, 6 do not.
        review.require(placed <= target.count, "more carrots are placed than asked for");
    } else if (core::isAnimal(target.type)) {
        // Cats need no spawn share if the board has catstones, which count as a source of them.
        const bool isThrown = target.type == Obs::cat && shows(review, Obs::catstone);
        review.require(review.spawns(target.type) || isThrown, "nothing brings the {} target", word);
    } else {
        // The kinds handled above are used up here, so `mix` is the only one left that may be a
        // target.
        review.require(target.type == Obs::mix, "{} is no target of a main level", word);
    }
}

void checkBubbles(Review& review) {
    const std::set<Cell> bubbles = review.cellsOf(Obs::bubble);
    review.require(bubbles.empty() || review.targetOf(Obs::bubble) > 0, "it has bubbles, but no bubble target");
    for (const board::Placement& piece : review.config.obstruct) {
        // Other grass does not count as staying; only the count of the bottle does.
        const bool stays =
            piece.type == Obs::catstone || (piece.type == Obs::grass && piece.count == board::kGrassBottle);
        review.require(!stays || !bubbles.contains(piece.cell), "the bubble in {} can't be uncovered",
                       nameOf(piece.cell));
    }
}

/// The opening shuffle moves no placed piece, so those must not stand in a run.
void checkStart(Review& review) {
    const auto model = board::GameModel::create({review.config}, {});
    // A refusal by the model is a breach with the model's own message, and without a model there
    // is no grid to look at.
    if (!model) return review.require(false, "it can't start: {}", model.error().message);

    const board::Grid& grid = (*model)->getGrid();
    const bool hasRun =
        grid.window().find([&](Cell cell) { return board::findRun(grid, cell).has_value(); }).has_value();
    review.require(!hasRun, "a run stands at the start");
    const bool hasMove = grid.window()
                             .find([&](Cell cell) {
                                 // Each cell is tried towards all four sides, and one legal swap
                                 // anywhere is enough.
                                 return std::ranges::any_of(board::kBase4, [&](auto side) {
                                     return board::previewSwap(grid, cell, cell + side).isLegal();
                                 });
                             })
                             .has_value();
    // A board that places or spawns `empty` is excused from having a move at the start.
    review.require(hasMove || shows(review, Obs::empty), "there is no move at the start");
}

}  // namespace

void checkMainLevel(Review& review) {
    for (const board::Target& target : review.config.target) checkTarget(review, target);
    checkBubbles(review);
    // Exits alone are enough to demand a carrot target, even if no carrot is placed or spawned.
    const bool hasCarrotWays = shows(review, Obs::carrot) || !review.config.box.empty();
    review.require(!hasCarrotWays || review.targetOf(Obs::carrot) > 0, "it has carrots or exits, but no carrot target");
    // The ox must have a spawn share; oxen that are only placed do not satisfy this.
    review.require(!shows(review, Obs::ragingox) || review.spawns(Obs::ox), "no ox falls to fill the rage meter");

    // The first level itself may show the kind: hats are a breach in level 195 and allowed in 196.
    for (const auto& [type, first] : kFirstLevels) {
        review.require(review.config.level >= first || !shows(review, type), "it shows what level {} introduces",
                       first);
    }
    for (const Obs type : kEventKinds)
        review.require(!shows(review, type), "{} belongs to the fish adventure", levelWordOf(type));
    // Breaches of the common and flow rules count too, as they share this review. The model is
    // thus built only from a config that has passed everything before.
    if (review.breaches.empty()) checkStart(review);
}

}  // namespace levels
