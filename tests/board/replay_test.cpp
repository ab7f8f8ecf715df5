#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/level/level_manager.h"
#include "board/level/level_parser.h"
#include "board/support/input.h"
#include "support/paths.h"

// A file in replays/ holds "level N seed N", the text of a level, a line "replay", the inputs as "tick verb x y x y",
// and "end tick checksum". For a new one, or after a rule was changed on purpose, leave out all from the line "replay"
// on and run this test with ZENTRIK_RECORD=1.
namespace board::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDivider = "replay\n";

std::unique_ptr<GameModel> startLevel(const std::string& head) {
    std::string word;
    int level = 0;
    LevelFacts facts{.easter = true};
    std::istringstream(head) >> word >> level >> word >> facts.seed;
    LevelConfig config = *parseLevel(head.substr(head.find('\n')), "replay");
    config.level = level;
    const int records = levelModeOf(level) == LevelMode::fish ? kFishPagesPerGroup : 1;
    auto model = *GameModel::create(std::vector(records, config), facts);
    model->start();
    return model;
}

void record(GameModel& model, std::ostream& out) {
    RestlessPlayer player(model.getFacts().seed);
    out << kDivider;
    for (; model.getPhase() != Phase::ended; model.updateFrame()) {
        const std::optional<Input> input = player.choose(model);
        if (!input) continue;
        apply(model, *input);
        const auto& [tick, verb, first, second] = *input;
        out << tick << ' ' << verb << ' ' << first.x << ' ' << first.y << ' ' << second.x << ' ' << second.y << '\n';
    }
    out << "end " << model.getTick() << ' ' << model.checksum() << '\n';
}

void replay(GameModel& model, std::istream& in) {
    const auto runTo = [&](std::int64_t tick) {
        while (model.getTick() < tick) model.updateFrame();
    };
    Input input;
    while (in >> input.tick >> input.verb >> input.first.x >> input.first.y >> input.second.x >> input.second.y) {
        runTo(input.tick);
        apply(model, input);
    }
    in.clear();
    std::uint64_t checksum = 0;
    ASSERT_TRUE(in >> input.verb >> input.tick >> checksum);
    runTo(input.tick);
    EXPECT_EQ(model.getPhase(), Phase::ended);
    EXPECT_EQ(model.checksum(), checksum);
}

TEST(Replays, RecordedGamesEndAsTheyDid) {
    int played = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(support::sourceDir() / "tests/board/replays")) {
        const fs::path& path = entry.path();
        SCOPED_TRACE(path.filename());
        const std::string text = (std::ostringstream() << std::ifstream(path).rdbuf()).str();
        const std::size_t divider = text.find(kDivider);
        const auto model = startLevel(text.substr(0, divider));
        if (divider == std::string::npos) {
            ASSERT_TRUE(std::getenv("ZENTRIK_RECORD")) << "the game was never recorded";
            std::ofstream out(path, std::ios::app);
            record(*model, out);
        } else {
            std::istringstream in(text.substr(divider + kDivider.size()));
            replay(*model, in);
        }
        ++played;
    }
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace board::test
