#include <gtest/gtest.h>

#include "board/listeners/piece_listener.h"
#include "levels/bot/play.h"
#include "levels/catalogue.h"
#include "support/paths.h"

namespace levels {
namespace {

using core::Obs;

/// Counts the carrots that fall in at the spawn cells and those that leave at an exit.
class CarrotCount : public board::PieceListener {
public:
    int entered = 0;
    int exited = 0;

private:
    void pieceAdded(const board::Piece& piece, board::Arrival arrival) override {
        entered += piece.type == Obs::carrot && arrival == board::Arrival::spawned;
    }
    void pieceRemoved(const board::Piece& piece, board::Departure departure) override {
        exited += piece.type == Obs::carrot && departure == board::Departure::exited;
    }
};

int carrotsOn(const board::Grid& grid) {
    int carrots = 0;
    for (const board::Cell cell : grid.total()) carrots += grid.getObjInfo(cell).type == Obs::carrot;
    return carrots;
}

// A carrot level may place fewer carrots than it asks for; the rest must come in at the spawn cells while it is played,
// and a won game has led every one of them out.
TEST(CarrotLevels, PlaceSomeCarrotsAndBringInTheRest) {
    struct Case {
        int level;
        int placed;
        int asked;
    };
    const Case cases[] = {{119, 1, 1}, {128, 1, 3}};
    auto reader = readerOf(support::sourceDir() / "assets");
    for (const auto& [level, placed, asked] : cases) {
        SCOPED_TRACE(level);
        auto model = *board::GameModel::createConfigWithLevel(reader, level, {.seed = 7, .curLevel = level});
        EXPECT_EQ(carrotsOn(model->getGrid()), placed);
        EXPECT_EQ(model->getTotalTarget().front().totalCount, asked);
        CarrotCount carrots;
        model->setListeners({.pieces = &carrots});
        ASSERT_TRUE(playGame(*model, 7).result.victory) << "the bot lost this game";
        EXPECT_EQ(carrots.entered, asked - placed);
        EXPECT_EQ(carrots.exited, asked);
    }
}

}  // namespace
}  // namespace levels
