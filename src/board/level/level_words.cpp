/*
 * Translates both ways between the words of a level file and the kinds of the game, with one
 * constant table behind both directions. One function searches it by word and hands back the whole
 * row, the other searches it by kind and hands back only the word. Both scan from the top and stop
 * at the first match, so the order of the rows matters where a kind has more than one word.
 */
#include "board/level/level_words.h"

#include <algorithm>

#include "board/level/level_config.h"
#include "core/numbers.h"

namespace board {
namespace {

using enum LevelWord::Layer;

// The four fence words share Obs::line and use the last column for their side, so a fence mark
// without a number still knows where it stands.
constexpr LevelWord kWords[] = {
    {"cat", Obs::cat, piece, 0},
    {"dog", Obs::dog, piece, 0},
    {"ox", Obs::ox, piece, 0},
    {"rabbit", Obs::rabbit, piece, 0},
    {"duck", Obs::duck, piece, 0},
    {"pig", Obs::pig, piece, 0},
    {"bomb", Obs::special, piece, 4},
    {"any", Obs::randomtype, piece, 1},
    {"animal", Obs::animalrandom, piece, 1},
    {"empty", Obs::empty, piece, 1},
    {"hatany", Obs::hatrandom, piece, 1},
    {"hatcat", Obs::hatcat, piece, 1},
    {"hatdog", Obs::hatdog, piece, 1},
    {"hatox", Obs::hatox, piece, 1},
    {"hatrabbit", Obs::hatrabbit, piece, 1},
    {"hatduck", Obs::hatduck, piece, 1},
    {"hatpig", Obs::hatpig, piece, 1},
    {"balloonany", Obs::balloonrandom, piece, 1},
    {"ballooncat", Obs::ballooncat, piece, 1},
    {"balloondog", Obs::balloondog, piece, 1},
    {"balloonox", Obs::balloonox, piece, 1},
    {"balloonrabbit", Obs::balloonrabbit, piece, 1},
    {"balloonduck", Obs::balloonduck, piece, 1},
    {"balloonpig", Obs::balloonpig, piece, 1},
    {"cabbage", Obs::cabbage, piece, 1},
    {"grass", Obs::grass, piece, 1},
    {"rat", Obs::rat, piece, 3},
    {"carrot", Obs::carrot, piece, 1},
    {"fish", Obs::fish, piece, 1},
    {"ice", Obs::ice, piece, 1},
    {"coin", Obs::gamecoin, piece, 1},
    {"catstone", Obs::catstone, piece, 4},
    {"cloud", Obs::changeBall, piece, 1},
    {"hamster", Obs::hamster, piece, 3},
    {"bubble", Obs::bubble, ground, 1},
    {"web", Obs::spidernetwhite, ground, 1},
    {"net", Obs::spidernet, ground, 1},
    {"water", Obs::water, ground, 1},
    {"swamp", Obs::swamp, ground, 1},
    {"pool", Obs::pool, ground, 1},
    {"octopus", Obs::octopus, ground, 1},
    {"_", Obs::line, ground, core::toInt(FenceSide::bottom)},
    {"]", Obs::line, ground, core::toInt(FenceSide::right)},
    {"~", Obs::line, ground, core::toInt(FenceSide::top)},
    {"[", Obs::line, ground, core::toInt(FenceSide::left)},
    {"belt", Obs::streak, notPlaceable, 1},
    {"hat", Obs::hat, notPlaceable, 1},
    {"balloon", Obs::balloon, notPlaceable, 1},
    {"mix", Obs::mix, notPlaceable, 1},
    {"fen", Obs::fen, notPlaceable, 1},
};

}  // namespace

// The match is exact, case included, so "Cat" finds nothing. A notPlaceable word such as "belt" is
// found too: look at the layer before putting the result on a grid.
std::optional<LevelWord> findLevelWord(std::string_view word) {
    const auto* found = std::ranges::find(kWords, word, &LevelWord::word);
    return found == std::end(kWords) ? std::nullopt : std::optional(*found);
}

// For Obs::line this gives "_" whatever the side, because that row comes first.
std::string_view levelWordOf(Obs type) {
    const auto* found = std::ranges::find(kWords, type, &LevelWord::type);
    return found == std::end(kWords) ? "?" : found->word;
}

}  // namespace board
