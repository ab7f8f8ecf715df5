#include <fmt/format.h>

#include "board/grid/grid.h"
#include "board/level/level_manager.h"
#include "boardview/level_fixture.h"
#include "boardview/view/logic_layer.h"
#include "engine/animation/animation.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"

namespace boardview {
namespace {

using board::Phase;

/// Long enough for all that a move has started to end, a balloon's flight included.
constexpr double kAfterglow = 11;
constexpr int kMovesChecked = 14;

/// Everything in view under `root` as sorted lines: what it is and where.
std::vector<std::string> describe(Node& root) {
    std::vector<std::string> lines;
    for (Node* node : harness::descendants(root)) {
        if (!node->isShown()) continue;
        const Vec2 place = node->worldPosition();
        const auto where = fmt::format("at {:.0f},{:.0f} opacity {:.0f}", place.x, place.y, node->opacity());
        if (const auto* animation = dynamic_cast<Animation*>(node)) {
            // A view that is made now does not know that an animal has been struggling.
            const std::string& name = animation->name();
            const auto sad = name.find("_beishang");
            lines.push_back((sad == name.npos ? name : name.substr(0, sad) + "_1") + " " + where);
        } else if (const auto* sprite = dynamic_cast<Sprite*>(node)) {
            lines.push_back(fmt::format("picture {},{} {}", sprite->frame().uv.x, sprite->frame().uv.y, where));
        }
    }
    std::ranges::sort(lines);
    return lines;
}

/// Plays a level by touch while a twin without a view gets the same moves on the same ticks.
class Mirror : public LevelFixture {
protected:
    using Maker = std::function<std::unique_ptr<board::GameModel>()>;

    void play(const Maker& make, std::optional<levels::Move> firstMove = {}) {
        _twin = make();
        game.director().replaceScene<GameScene>(make());
        game.waitFor<BackGround>();
        runWhile([this] { return level.model().getPhase() == Phase::intro; });
        for (int move = 0; move < kMovesChecked && !HasFailure() && awaitTurn(); ++move) {
            expectViewAsNew();
            if (firstMove) level.swap(firstMove->from, firstMove->to);
            const levels::Move made = firstMove ? *std::exchange(firstMove, {}) : level.botMove();
            _twin->getGameController().drag(made.from, made.to);
        }
    }

    void playText(std::string_view text, std::optional<levels::Move> firstMove = {},
                  int number = playtest::kPlainLevel) {
        play([=] { return playtest::makeModel(text, playtest::veteranFacts(), number); }, firstMove);
    }

private:
    void runWhile(const std::function<bool()>& busy) {
        constexpr int kMostTicks = 20'000;
        for (int tick = 0; busy(); ++tick) {
            ASSERT_LT(tick, kMostTicks);
            hub().closeGuide();
            game.step();
            const board::GameModel& shown = level.model();
            if (shown.getPhase() != Phase::intro) _twin->start();
            while (_twin->getTick() < shown.getTick()) _twin->updateFrame();
            ASSERT_EQ(_twin->checksum(), shown.checksum()) << "at tick " << shown.getTick();
        }
    }

    bool awaitTurn() {
        runWhile([this] { return level.model().getPhase() == Phase::busy; });
        if (level.model().getPhase() != Phase::playersTurn) return false;
        const auto until = _twin->getTick() + static_cast<std::int64_t>(kAfterglow * core::kTicksPerSecond);
        runWhile([&] { return _twin->getTick() < until; });
        return true;
    }

    /// The view that has followed every event shows just what a new view of the same board would.
    void expectViewAsNew() {
        LogicLayer& followed = *level.scene().getLogicLayer();
        auto& fresh = level.scene().add<LogicLayer>(*_twin);
        std::vector<std::string> differences;
        std::ranges::set_symmetric_difference(describe(followed.getLayers().objectLayer),
                                              describe(fresh.getLayers().objectLayer), std::back_inserter(differences));
        EXPECT_THAT(differences, testing::IsEmpty()) << "at tick " << _twin->getTick();
        EXPECT_EQ(followed.getLayers().animationLayer.childCount(), 0U) << "an effect has stayed";
        fresh.removeFromParent();
    }

    std::unique_ptr<board::GameModel> _twin;
};

TEST_F(Mirror, EveryFormOfTheAnimals) {
    playText(samples::kAnimals);
}

TEST_F(Mirror, EveryObstacle) {
    playText(samples::kObstacles);
}

TEST_F(Mirror, OverlaysBeltsAndPortals) {
    playText(samples::kOverlays);
}

TEST_F(Mirror, EveryCombination) {
    for (const int row : {1, 3, 5, 7}) playText(samples::kCombinations, levels::Move{{3, row}, {4, row}});
    playText(samples::kBusiest, levels::Move{{4, 4}, {5, 4}});
}

TEST_F(Mirror, ATallBoard) {
    playText(samples::kTall);
}

TEST_F(Mirror, TheFishAdventureFromPageToPage) {
    playText(samples::kShoal, levels::Move{{3, 18}, {4, 18}}, board::kFirstFishLevel);
    EXPECT_GT(level.model().getTotalTarget().front().number, 36) << "no page was paid out";
}

class CatalogueMirror : public Mirror, public testing::WithParamInterface<int> {};

TEST_P(CatalogueMirror, ALevel) {
    board::LevelFacts facts = playtest::veteranFacts();
    facts.deerGuided = true;
    play([&] { return *board::GameModel::createConfigWithLevel(ui::services().player.levels, GetParam(), facts); });
}

// The levels that bring in each obstacle and mode, a rat that jumps while it reels (409), and falling clouds (486).
INSTANTIATE_TEST_SUITE_P(Firsts, CatalogueMirror,
                         testing::Values(11, 31, 56, 65, 106, 136, 151, 196, 226, 271, 331, 391, 409, 466, 486, 1001,
                                         2001));

}  // namespace

}  // namespace boardview
