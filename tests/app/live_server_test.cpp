#include <gtest/gtest.h>

#include "harness/harness.h"
#include "harness/shared_server.h"
#include "player/live/live_calendar.h"
#include "player/live/server_manager.h"
#include "player/services.h"

namespace {

using player::ActivityType;

TEST(LiveServer, AGameReadsTheCalendar) {
    harness::SharedServer server;
    server.skipTo(ActivityType::cake);
    harness::Harness game({.sharedServer = &server});
    auto& player = game.game().player();
    player.serverManager.askForTime();
    player.serverManager.askForActivityTime();
    game.step(5);
    EXPECT_TRUE(player.calendar.isActivityOpen(ActivityType::cake));
    EXPECT_FALSE(player.calendar.isActivityOpen(ActivityType::dungeon));
}

}  // namespace
