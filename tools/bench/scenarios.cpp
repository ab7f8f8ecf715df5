#include "bench/scenarios.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/wiring/wiring.h"
#include "bench/frame_meter.h"
#include "bench/friend_lists.h"
#include "bench/pictures.h"
#include "boardview/level/game_scene.h"
#include "boardview/services.h"
#include "engine/events/input.h"
#include "engine/runtime/director.h"
#include "engine/text/label.h"
#include "harness/map_play.h"
#include "playtest/level_driver.h"
#include "playtest/sample_boards.h"
#include "playtest/sight.h"
#include "res/ui.h"
#include "screens/map/map_scene.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace bench {
namespace {

using board::Phase;
using harness::Harness;

/// Near the end of its page, so that most buttons have stars.
constexpr int kMapLevel = 43;

/// The nodes on stage and in the pools of animations, in an empty scene.
core::Json countNodes(Harness& game) {
    game.director().replaceScene();
    game.step();
    return core::Json::object({{"on_stage", harness::descendants(game.scene()).size()},
                               {"pooled", boardview::services().armatureManager.idleCount()}});
}

/// A colour bomb with a cross on a board of three colours, and on through the cascades to the end of the bonus rush.
void playBusyLevel(Harness& game, FrameMeter& meter) {
    playtest::LevelDriver level(game);
    level.open(playtest::makeModel(playtest::samples::kBusiest));
    level.swap({4, 4}, {5, 4});
    while (true) {
        while (level.model().getPhase() == Phase::busy) meter.step();
        if (level.model().getPhase() != Phase::playersTurn) return;
        level.botMove();
    }
}

/// Every icon on the map's display, and a friend on most levels of the page.
void crowdMap(Harness& game) {
    constexpr int kFriends = 12;
    harness::reachLevel(game, kMapLevel);
    harness::announceEverything(game, core::kDay);
    for (int behind = 0; behind < kFriends; ++behind) harness::addFriend(game, "Friend", kMapLevel - behind);
}

/// Drags a page of the map to and fro, with a rest after each drag. No promotion may open and take the touches.
void dragMap(Harness& game, FrameMeter& meter) {
    constexpr int kDrags = 8;
    constexpr int kFramesPerDrag = 30;
    ui::ScreenMakers& makers = game.game().ui().customManager.makers();
    const ui::ScreenMakers allScreens = makers;
    harness::keepMapScreensOnly(game);
    harness::showMap(game);
    engine::Vec2 from{200, 300};
    engine::Vec2 to{420, 760};
    for (int drag = 0; drag < kDrags; ++drag) {
        game.input().touchDown(from);
        for (int frame = 1; frame <= kFramesPerDrag; ++frame) {
            game.input().touchMove(engine::mix(from, to, static_cast<float>(frame) / kFramesPerDrag));
            meter.step();
        }
        game.input().touchUp(to);
        for (int frame = 0; frame < kFramesPerDrag; ++frame) meter.step();
        std::swap(from, to);
    }
    makers = allScreens;
}

/// A frame of the window, which the frames measured in wall time keep to, so that what is decoded aside takes as many
/// frames as it would there.
constexpr auto kWindowFrame = std::chrono::microseconds(16'667);

/// Steps and draws the game, in real time, until `done`, since the pictures that a popup waits for take real time.
void waitInRealTime(Harness& game, const std::function<bool()>& done) {
    constexpr auto kPatience = std::chrono::seconds(60);
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < kPatience) {
        game.step();
        game.draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double maxOf(const std::vector<double>& millis) {
    return std::round(std::ranges::max(millis) * 1e3) / 1e3;
}

/// From the tap on Play of the cover until the map, and the popup that it opens by itself, have come to rest: the
/// longest frame in wall time, updated, drawn and rasterised, as in the window.
core::Json enterMap(Harness& game) {
    constexpr int kPressFrames = 2;
    constexpr int kFrames = 3 * core::kTicksPerSecond;
    const engine::Label* play = game.findText(res::text::play);
    if (!play) throw std::runtime_error("the cover shows no Play");
    const engine::Vec2 place = play->worldBox().center();
    game.screenshot();  // The cover's pictures are drawn once, before the clock starts.
    game.input().touchDown(place);
    game.step(kPressFrames);
    game.input().touchUp(place);
    std::vector<double> updates;
    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        game.step();
        updates.push_back(millisSince(start));
        game.draw();
        frames.push_back(millisSince(start));
        std::this_thread::sleep_until(start + kWindowFrame);
    }
    if (!dynamic_cast<screens::MapScene*>(&game.scene())) throw std::runtime_error("the map does not show");
    return core::Json::object(
        {{"frames", frames.size()}, {"frame_ms_max", maxOf(frames)}, {"update_ms_max", maxOf(updates)}});
}

/// From the tap on Play of the start popup to the player's first turn, through the game's own cover: the longest
/// frame in wall time, updated alone and also drawn and rasterised.
core::Json openLevelFromMap(Harness& game) {
    ui::ScreenMakers& makers = game.game().ui().customManager.makers();
    const ui::ScreenMakers allScreens = makers;
    harness::keepMapScreensOnly(game);
    app::wireLevelScreens(makers);
    makers.gameScene = allScreens.gameScene;
    harness::showMap(game);
    ui::services().customManager.addLayerStart(kMapLevel);
    // The popup bounces in once its pictures are on the card, and takes a tap once it is at rest.
    int framesShown = 0;
    waitInRealTime(game, [&] { return game.findText(res::text::play) && ++framesShown > core::kTicksPerSecond; });
    game.screenshot();  // The map's and the popup's pictures are drawn once, before the clock starts.
    game.tapText(res::text::play);

    constexpr int kPatience = 20 * core::kTicksPerSecond;
    std::vector<double> updates;
    std::vector<double> frames;
    const auto isPlaying = [&game] {
        const board::GameModel* model = boardview::runningModel();
        return model && model->getPhase() != Phase::intro && !game.findTag(frame::LayerTag::layerEntering);
    };
    while (!isPlaying()) {
        if (std::ssize(frames) == kPatience)
            throw std::runtime_error("the level does not begin: " + playtest::describeScreen(game));
        const auto start = std::chrono::steady_clock::now();
        game.step();
        updates.push_back(millisSince(start));
        game.draw();
        frames.push_back(millisSince(start));
        std::this_thread::sleep_until(start + kWindowFrame);
        ui::services().customManager.closeGuide();
    }
    makers = allScreens;
    return core::Json::object(
        {{"frames", frames.size()}, {"frame_ms_max", maxOf(frames)}, {"update_ms_max", maxOf(updates)}});
}

/// A game with the real renderer, on the cover once it has loaded the animations and filled their pools, as for a
/// player.
std::unique_ptr<Harness> gameOnTheCover() {
    harness::Options options;
    options.render = true;
    options.writesAside = true;
    options.readsAside = true;
    // The pictures take as long as they do, as in the window, so that a frame that waits for one shows.
    options.waitsForPictures = false;
    auto game = std::make_unique<Harness>(options);
    // The cover shows once its pictures, decoded aside in their own time, are on the card.
    waitInRealTime(*game, [&game] { return !game->find<engine::ColorLayer>(); });
    constexpr double kCoverSeconds = 4;
    game->run(kCoverSeconds);
    return game;
}

}  // namespace

core::Json measureFriendListsOnly() {
    const std::unique_ptr<Harness> game = gameOnTheCover();
    crowdMap(*game);
    return measureFriendLists(*game);
}

core::Json measureMapEntry() {
    return enterMap(*gameOnTheCover());
}

core::Json measurePictures() {
    core::Json report = core::Json::object({{"start", measureStart()}});
    {
        const std::unique_ptr<Harness> game = gameOnTheCover();
        report.add("map_entry", enterMap(*game));
        crowdMap(*game);
        report.add("level_loading", openLevelFromMap(*game));
    }
    report.add("hostile_poster", measureHostilePoster());
    return report.add("peak_rss_mib", peakRssMib());
}

core::Json measureGame(int rounds) {
    const std::unique_ptr<Harness> played = gameOnTheCover();
    Harness& game = *played;
    const core::Json mapEntry = enterMap(game);
    crowdMap(game);

    FrameMeter level(game);
    FrameMeter map(game);
    core::Json nodes = core::Json::list({countNodes(game)});
    const core::Json loading = openLevelFromMap(game);
    for (int round = 0; round < rounds; ++round) {
        dragMap(game, map);
        playBusyLevel(game, level);
        nodes.push(countNodes(game));
    }

    FrameMeter all(game);
    all.add(level);
    all.add(map);
    const double peakRss = peakRssMib();
    // Last, since the friends crowd the map, and the longest list's text takes more memory than anything else.
    const core::Json friendLists = measureFriendLists(game);
    return all.report()
        .add("peak_rss_mib", peakRss)
        .add("level", level.report())
        .add("map", map.report())
        .add("map_entry", mapEntry)
        .add("level_loading", loading)
        .add("nodes_before_and_after_each_level", nodes)
        .add("friend_lists", friendLists);
}

}  // namespace bench
