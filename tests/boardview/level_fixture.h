#pragma once

#include <gmock/gmock.h>

#include "boardview/level/back_ground.h"
#include "player/services.h"
#include "playtest/level_driver.h"
#include "playtest/sample_boards.h"
#include "ui/services.h"

namespace boardview {

namespace samples = playtest::samples;

/// The running game, in which a missing picture, movement or frame event fails the test.
class LevelFixture : public testing::Test {
protected:
    void open(std::string_view text, const board::LevelFacts& facts = playtest::veteranFacts(),
              int number = playtest::kPlainLevel) {
        level.open(playtest::makeModel(text, facts, number));
    }
    /// Makes the match that the ox's board and the easy win begin with.
    void matchOxen() {
        level.swap({2, 3}, {2, 2});
        level.settle();
    }
    BackGround& display() const { return *level.scene().getBackground(); }
    bool displayShows(std::string_view picture) const { return harness::findPicture(display(), picture) != nullptr; }
    static player::UserData& profile() { return ui::services().player.userData; }
    static ui::CustomManager& hub() { return ui::services().customManager; }

    harness::Harness game;
    playtest::LevelDriver level{game};
};

}  // namespace boardview
