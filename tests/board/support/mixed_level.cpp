/*
 * Makes a random level that the game accepts, and the same one again for the same seed.
 * makeMixedLevel draws a level number, has a fresh Designer fill each record, and repeats this
 * until GameModel::create succeeds. Within a Designer the size comes first, then the rules, then
 * the fixtures that claim their cells, and last the pieces and ground scattered over what is left.
 * All draws come from one shared random source, so adding or moving a draw changes the levels that
 * the seeds stand for.
 */
#include "board/support/mixed_level.h"

#include <set>

#include "board/level/level_manager.h"
#include "core/random.h"

namespace board::test {
namespace {

using enum Obs;

// A kind to scatter, with the range its count is drawn from. Both ends can come up, so equal ends
// fix the count.
struct Ingredient {
    Obs type;
    int fewest;
    int most;
};

constexpr Ingredient kPieces[] = {
    {cabbage, 1, 4}, {grass, 1, 2},      {rat, 1, 3},       {carrot, 1, 1},
    {fish, 1, 3},    {ice, 1, 3},        {gamecoin, 1, 1},  {catstone, 1, 4},
    {hamster, 1, 3}, {empty, 1, 1},      {hatrandom, 1, 1}, {balloonrandom, 1, 9},
    {special, 4, 4}, {changeBall, 1, 1}, {cat, 1, 3},       {animalrandom, 1, 1},
};
constexpr Ingredient kGround[] = {
    {bubble, 1, 3}, {spidernet, 1, 1}, {spidernetwhite, 1, 2}, {swamp, 1, 1}, {line, 1, 4}};
constexpr Obs kTargets[] = {cat, dog, ox, cabbage, bubble, spidernetwhite, rat, carrot, mix, hamster};

// Good for one record only: design adds to the config and to the sets of cells without clearing
// them.
class Designer {
public:
    Designer(core::Random& random, int level) : _random(random), _config{.level = level} {}

    LevelConfig design() {
        const LevelMode mode = levelModeOf(_config.level);
        // Must come before everything that draws a cell, since anyCell and the belts' cell numbers
        // use the width and height. Other modes keep the default size.
        if (mode == LevelMode::normal) chooseSize();
        chooseRules(mode);
        if (mode == LevelMode::fish) {
            // The first claim of this record, so it cannot fail, and nothing scattered later lands
            // on its four cells.
            addBlock(pool, 1);
            // Enough channels that a page costs more moves than it gives, or the game would never end.
            for (int i = 0; i < 8; ++i) scatter({water, 1, 1}, _config.ground);
            // The target of this mode is fish, so some are scattered here without waiting for the
            // one chance in three below.
            scatter({fish, 1, 1}, _config.obstruct);
        } else {
            addFixtures();
        }
        for (const Ingredient& piece : kPieces) {
            if (oneIn(3)) scatter(piece, _config.obstruct);
        }
        for (const Ingredient& ground : kGround) {
            if (oneIn(2)) scatter(ground, _config.ground);
        }
        return _config;
    }

private:
    bool oneIn(int chances) { return _random.between(1, chances) == 1; }
    // The margin leaves room to the right and above for shapes that grow from the cell. With a
    // width of 9 and a margin of 2, x is at most 6 and a belt of three ends at 8.
    Cell anyCell(int margin = 0) {
        return {_random.between(0, _config.width - 1 - margin), _random.between(0, _config.height - 1 - margin)};
    }
    /// Reserves the cells, unless one of them is taken.
    bool claim(std::initializer_list<Cell> cells) {
        // All cells are checked before one is inserted, so a refused claim leaves nothing behind.
        if (std::ranges::any_of(cells, [this](Cell cell) { return _taken.contains(cell); })) return false;
        _taken.insert(cells);
        return true;
    }

    void chooseSize() {
        // A quarter of the boards become tall. A third of the rest, another quarter, become small,
        // and half keep the default size.
        if (oneIn(4)) {
            _config.height = _random.between(10, 18);
        } else if (oneIn(3)) {
            _config.width = _random.between(6, 9);
            _config.height = _random.between(6, 9);
        }
    }

    void chooseRules(LevelMode mode) {
        _config.move = mode == LevelMode::christmas ? 30405 : _random.between(5, 20);
        _config.starScore = {5000, 20'000, 40'000};
        const Obs target = mode == LevelMode::normal ? _random.pick(kTargets) : mode == LevelMode::fish ? fish : hat;
        _config.target = {{target, _random.between(1, core::isAnimal(target) ? 40 : 6)}};
        const bool hasFewColours = mode != LevelMode::fish && oneIn(4);
        // With few colours cat takes the duck's place and so has 38 of the weight. The weights add
        // up to 100 either way: five times 19, twice 2, and 1, with pig standing in for each extra
        // that is not drawn.
        _config.fallTypeAndProp = {{cat, 19}, {dog, 19}, {ox, 19}, {rabbit, 19}, {hasFewColours ? cat : duck, 19}};
        for (const Obs extra : {hat, changeBall}) _config.fallTypeAndProp.push_back({oneIn(4) ? extra : pig, 2});
        // With few colours, balloons would give more moves than they take.
        _config.fallTypeAndProp.push_back({!hasFewColours && oneIn(4) ? balloon : pig, 1});
        _config.changePossible = {{animalrandom, 2, 20}, {animalrandom, 4, 20}, {special, 1, 5},
                                  {cabbage, 1, 10},      {gamecoin, 1, 15},     {grass, 1, 10}};
        if (mode == LevelMode::normal && oneIn(5)) _config.extraType = _random.between(12, 25);
    }

    // A fixture whose claim fails is dropped and not tried elsewhere, so the numbers drawn here
    // are upper limits.
    void addFixtures() {
        for (int i = _random.between(0, 2); i > 0; --i) addBlock(octopus, _random.between(1, 4));
        for (int i = _random.between(0, 2); i > 0; --i) addBelt();
        for (int i = _random.between(0, 8); i > 0; --i) {
            if (const Cell cell = anyCell(); claim({cell})) _config.stone.push_back(cell);
        }
        for (int i = _random.between(0, 2); i > 0; --i) addPortal();
        // These cells are not claimed, so they may repeat or lie on a fixture.
        for (int i = _random.between(0, 2); i > 0; --i) _config.fall.push_back(anyCell());
        for (int x = 0; x < _config.width; ++x) _config.box.push_back({x, 0});
    }

    void addBlock(Obs type, int count) {
        const Cell at = anyCell(1);
        if (claim({at, at + Cell{0, 1}, at + Cell{1, 0}, at + Cell{1, 1}})) _config.ground.push_back({type, count, at});
    }

    /// Three cells in a row, with a jump back. Pieces may be placed on them.
    void addBelt() {
        const Cell first = anyCell(2);
        const Cell cells[] = {first, first + Cell{1, 0}, first + Cell{2, 0}};
        if (!claim({cells[0], cells[1], cells[2]})) return;
        for (int i = 0; i < 3; ++i) {
            const Cell next = cells[(i + 1) % 3];
            // The count holds the number of the cell that follows, row by row from the bottom.
            // With a width of 9, a belt on (3,2), (4,2), (5,2) stores 22, 23 and, for the jump
            // back, 21.
            _config.ground.push_back({streak, next.y * _config.width + next.x, cells[i]});
            _belts.insert(cells[i]);
        }
    }

    /// Always downwards, so that no piece can come round again.
    void addPortal() {
        const Portal portal{anyCell(), anyCell()};
        // The exit lies at least two rows below the entry: from row 6 it can be row 4 at the
        // highest. The rows are compared first, so a rejected portal claims no cells.
        if (portal.exit.y < portal.entry.y - 1 && claim({portal.entry, portal.exit})) _config.connect.push_back(portal);
    }

    void scatter(const Ingredient& ingredient, std::vector<Placement>& list) {
        for (int i = _random.between(1, _config.height / 2); i > 0; --i) {
            const Cell cell = anyCell();
            // A try that hits a fixture is lost, but belts may carry pieces. Scattered cells are
            // not claimed, so one cell can get several entries.
            if (_taken.contains(cell) && !_belts.contains(cell)) continue;
            list.push_back({ingredient.type, _random.between(ingredient.fewest, ingredient.most), cell});
        }
    }

    core::Random& _random;
    LevelConfig _config;
    std::set<Cell> _taken;
    std::set<Cell> _belts;
};

}  // namespace

std::unique_ptr<GameModel> makeMixedLevel(std::uint64_t seed) {
    core::Random random(seed);
    constexpr int kLevels[] = {50, 50, 50, 50, 50, 331, kFirstFishLevel, kFirstChristmasLevel};
    const int level = random.pick(kLevels);
    const auto coin = [&] { return random.between(0, 1) == 1; };
    // Now and then the dice crowd a board so that it has no start.
    for (;;) {
        std::vector<LevelConfig> records(level == kFirstFishLevel ? kFishPagesPerGroup : 1);
        for (LevelConfig& record : records) record = Designer(random, level).design();
        const LevelFacts facts{.seed = random.next(), .easter = coin(), .initTools = {coin(), coin(), coin()}};
        // The random source runs on between attempts, so a refused level is followed by a
        // different one.
        if (auto model = GameModel::create(std::move(records), facts)) return *std::move(model);
    }
}

}  // namespace board::test
