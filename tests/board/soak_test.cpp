/*
 * Plays many generated levels to their end and looks for broken rules on the way. One test lets
 * the bot play and collects the first broken invariant or stall. The other plays two equal models
 * in step with a restless player and compares their checksums on every tick, while a Mirror on one
 * of them rebuilds the set of pieces from events. Everything follows from the seed, so the seed in
 * a failure message is enough to play the game again.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "board/support/input.h"
#include "board/support/mixed_level.h"
#include "board/support/test_board.h"
#include "core/text.h"
#include "levels/bot/play.h"

namespace board::test {
namespace {

// Counted in ticks of the game, not in real time: five minutes without leaving Phase::busy.
constexpr std::int64_t kLongestWait = 5 * 60 * timing::kTicksPerSecond;
/// Boosters and balloons can keep an event level going for ever.
constexpr std::int64_t kLongestGame = 15 * 60 * timing::kTicksPerSecond;

/// ZENTRIK_SOAK_GAMES=10000 makes a soak of these tests.
std::uint64_t gameCount() {
    // getenv gives null for a variable that is not set, and that must not reach the parser. A
    // setting that is no integer means 100 games.
    const char* setting = std::getenv("ZENTRIK_SOAK_GAMES");
    return core::parseInteger(setting ? setting : "").value_or(100);
}

/// Keeps the set of pieces as a view would, from the events alone.
class Mirror : public PieceListener, public CellListener {
public:
    // The model is given the address of this object, so a Mirror must stay where it is while the
    // model runs. The first set is read from the grid; from then on only events change it.
    explicit Mirror(GameModel& model) : _grid(model.getGrid()), _pieces(onGrid()) { model.setListeners({this, this}); }

    bool matchesGrid() const { return _pieces == onGrid(); }

private:
    // An id that is added twice or removed without being there fails at once, before the two sets
    // are compared.
    void pieceAdded(const Piece& piece, Arrival) override { EXPECT_TRUE(_pieces.insert(piece.id).second); }
    void pieceRemoved(const Piece& piece, Departure) override { EXPECT_EQ(_pieces.erase(piece.id), 1U); }
    // A rebuild replaces the pieces without telling of each one, so the set is read anew.
    void boardRebuilt() override { _pieces = onGrid(); }

    std::set<PieceId> onGrid() const {
        std::set<PieceId> ids;
        for (const Cell cell : _grid.total()) ids.insert(_grid.getObjInfo(cell).id);
        // Cells without a piece all give PieceId::none, which is no piece to keep.
        ids.erase(PieceId::none);
        return ids;
    }

    // Must be declared before _pieces, whose initial value comes from onGrid and so reads this
    // reference.
    const Grid& _grid;
    std::set<PieceId> _pieces;
};

std::string describe(std::uint64_t seed, const GameModel& model) {
    return fmt::format("seed {}, level {}, tick {}\n{}", seed, model.getLevel(), model.getTick(),
                       pictureOf(model.getGrid(), model.getGrid().window()));
}

TEST(Soak, TheBotFinishesEveryMixedLevelWithoutBreakingAnInvariant) {
    for (std::uint64_t seed = 0; seed < gameCount(); ++seed) {
        const auto model = makeMixedLevel(seed);
        std::optional<std::string> broken;
        const levels::Game game = levels::playGame(*model, seed, [&] {
            // Keeps the first break only, as later ones may just follow from it.
            if (!broken) broken = model->findBrokenInvariant();
        });
        EXPECT_EQ(broken, std::nullopt) << describe(seed, *model);
        EXPECT_EQ(game.stall, std::nullopt) << describe(seed, *model);
    }
}

/// Plays one game twice in step, once with listeners, and tells what went wrong.
std::optional<std::string> playRestlessly(GameModel& model, GameModel& twin, std::uint64_t seed) {
    // Only the twin has listeners, so a listener that influenced the game would show as a
    // difference in the checksums.
    const Mirror mirror(twin);
    RestlessPlayer player(seed);
    model.start();
    twin.start();
    // A game that is still going on at kLongestGame ends the loop without a complaint.
    for (std::int64_t lastTurn = 0; model.getPhase() != Phase::ended && model.getTick() < kLongestGame;) {
        // The mirror is compared only while the board is at rest. lastTurn moves along with every
        // such tick, so the wait below measures one unbroken busy stretch.
        if (model.getPhase() != Phase::busy) {
            lastTurn = model.getTick();
            if (!mirror.matchesGrid()) return "a piece came or went untold";
        }
        // The player looks at one model only, and both get the same input before the same frame.
        const std::optional<Input> input = player.choose(model);
        for (GameModel* each : {&model, &twin}) {
            if (input) apply(*each, *input);
            each->updateFrame();
        }
        if (auto broken = model.findBrokenInvariant()) return broken;
        if (model.checksum() != twin.checksum()) return "the twins differ";
        if (model.getTick() - lastTurn > kLongestWait) return "the board does not come back";
    }
    return std::nullopt;
}

TEST(Soak, EqualInputsGiveEqualStatesOnEveryTickWithOrWithoutListeners) {
    for (std::uint64_t seed = 0; seed < gameCount() / 5; ++seed) {
        // The complement gives seeds from the upper end of the range, and so other levels than the
        // test above plays. The twin is made from the same value.
        const auto model = makeMixedLevel(~seed);
        EXPECT_EQ(playRestlessly(*model, *makeMixedLevel(~seed), seed), std::nullopt) << describe(seed, *model);
    }
}

}  // namespace
}  // namespace board::test
