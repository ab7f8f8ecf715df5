#pragma once

#include <gmock/gmock.h>

#include "harness/harness.h"
#include "harness/map_play.h"
#include "harness/shared_server.h"
#include "player/services.h"
#include "playtest/event_setup.h"
#include "playtest/level_driver.h"
#include "res/events.h"
#include "res/level.h"
#include "res/ui.h"
#include "screens/events/common/ranking_list.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace screens {

/// The whole game on the real server, on the map, a minute into a window of one event. The map's promotions are off.
class EventTest : public testing::Test {
protected:
    /// Long enough for a button's release and then a popup's entrance or exit.
    static constexpr double kSettled = 1.3;

    /// At level 16 the team contest, whose window overlaps others, does not yet ask for a side.
    explicit EventTest(player::ActivityType event, int level = 16) : activity(event) {
        playtest::reachLevel(game, level);
        showMap();
    }

    static ui::CustomManager& hub() { return ui::services().customManager; }
    static player::UserData& profile() { return ui::services().player.userData; }

    void showMap() {
        harness::leaveOutPromotions(game);
        hub().showMap();
        game.run(2 * kSettled);
    }
    bool isOnMap() const { return game.findTag(frame::LayerTag::layerMainFrame) != nullptr; }
    /// The map is on show with nothing over it.
    bool isMapClear() const { return isOnMap() && !hub().getLayerGray(); }

    /// Quits, starts again and goes to the map.
    void restart() {
        game.restart();
        game.run(kSettled);
        showMap();
    }
    /// These move the clock, and restart.
    void skipPastWindow() {
        server.skipPast(activity);
        restart();
    }
    void skipToNextWindow() {
        server.skipTo(activity);
        restart();
    }
    /// Moves the clock under the running game.
    void letPass(core::Seconds time) {
        server.clock().advance(static_cast<double>(time));
        game.run(kSettled);
    }

    void tap(const engine::Node& node) {
        game.tap(node);
        game.run(kSettled);
    }
    void tapText(std::string_view key) {
        game.tapText(key);
        game.run(kSettled);
    }
    void tapPicture(std::string_view picture) {
        game.tapPicture(picture);
        game.run(kSettled);
    }
    void back() {
        game.back();
        game.run(kSettled);
    }

    static void setDiamonds(int count) {
        profile().wallet.decDiamond(profile().wallet.getDiamond());
        profile().wallet.addDiamond(count);
    }
    /// The bot plays the running level, with bought moves if need be, and the diamonds end as they began.
    void winLevel() {
        const int diamonds = profile().wallet.getDiamond();
        for (driver.playToEnd(); driver.model().getPhase() != board::Phase::ended; driver.playToEnd()) {
            setDiamonds(1000);
            game.run(2 * kSettled);
            tapText(res::text::endbuy_use);
        }
        setDiamonds(diamonds);
    }
    /// What analytics was told of levels starting and ending, in order, as "startLevel level_1008".
    std::vector<std::string> levelReports() const {
        constexpr std::string_view kSent = "analytics ";
        std::vector<std::string> reports;
        for (const std::string& line : game.log().lines()) {
            const std::size_t at = line.find(kSent);
            if (at == std::string::npos) continue;
            const std::string_view report = std::string_view(line).substr(at + kSent.size());
            for (const std::string_view call : {"startLevel ", "failLevel ", "finishLevel "}) {
                if (report.starts_with(call)) reports.emplace_back(report);
            }
        }
        return reports;
    }
    /// Friends who have these scores on the server.
    void addRivals(const std::vector<int>& scores) { playtest::addRivals(server, game, activity, scores); }
    /// The counts of the ranking on show, from the top.
    std::vector<int> rankedCounts() {
        std::vector<int> counts;
        for (const RankingRow& row : game.waitFor<RankingList>().rows()) counts.push_back(row.count);
        return counts;
    }

    const player::ActivityType activity;
    harness::SharedServer server;
    harness::Harness game{{.sharedServer = &openWindow()}};
    playtest::LevelDriver driver{game};

private:
    harness::SharedServer& openWindow() {
        server.skipTo(activity);
        return server;
    }
};

}  // namespace screens
