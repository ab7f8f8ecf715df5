/*
 * Measures in wall time what pictures cost the game, at its launch and when a sale's poster opens.
 * Both measurements build a game with the options of windowLike and drive it through PacedFrames,
 * which records the work of each frame and then sleeps out the rest of it. The pacing matters
 * because pictures are decoded aside in real time: frames run back to back would count more of
 * them before a picture is ready.
 */
#include "bench/pictures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/graphics/pictures.h"
#include "frame/resource/outside_pictures.h"
#include "harness/forged_png.h"
#include "harness/harness.h"
#include "harness/shared_server.h"
#include "player/services.h"
#include "playtest/store_setup.h"
#include "screens/map/cover/layer_loading.h"
#include "screens/store/posters/layer_activity_poster.h"
#include "ui/services.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A sixtieth of a second, rounded up to a whole microsecond.
constexpr auto kFrame = std::chrono::microseconds(16'667);

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps three decimals, so 12.34567 becomes 12.346.
double rounded(double millis) {
    return std::round(millis * 1e3) / 1e3;
}

/// Frames of a game in a window: updated, drawn and finished, then waiting for the next sixtieth of a second.
struct PacedFrames {
    std::vector<double> millis;

    // The time is taken before the sleep, so it holds work only. A frame of 10 ms sleeps for about
    // 6.667 ms; one of 40 ms doesn't sleep, and the next starts at once with a fresh deadline,
    // without hurrying to catch up.
    void step(harness::Harness& game) {
        const auto start = Clock::now();
        game.step();
        game.draw();
        millis.push_back(millisSince(start));
        std::this_thread::sleep_until(start + kFrame);
    }
    // The maximum of an empty range is undefined, hence the 0 when no frame has run.
    double longest() const { return millis.empty() ? 0 : rounded(std::ranges::max(millis)); }
};

harness::Options windowLike() {
    harness::Options options;
    options.render = true;
    options.writesAside = true;
    options.readsAside = true;
    options.waitsForPictures = false;
    return options;
}

}  // namespace

core::Json measureStart() {
    constexpr int kRestFrames = 2 * core::kTicksPerSecond;
    constexpr int kPatience = 20 * core::kTicksPerSecond;
    const auto launch = Clock::now();
    harness::Harness game(windowLike());
    const double launchMillis = millisSince(launch);
    PacedFrames frames;
    // The cover counts as shown only once no ColorLayer is left in the game, even if it is visible
    // before that.
    const auto coverShows = [&game] {
        const auto* cover = game.find<screens::LayerLoading>();
        return cover && cover->isVisible() && !game.find<engine::ColorLayer>();
    };
    while (!coverShows() && std::ssize(frames.millis) < kPatience) frames.step(game);
    // Taken before the frames at rest, which go into the same list and count towards the longest
    // frame too.
    const auto framesToCover = frames.millis.size();
    for (int frame = 0; frame < kRestFrames; ++frame) frames.step(game);
    // Running out of patience doesn't throw: cover_shown is asked anew here, after the rest, and
    // tells whether the cover is up at the end.
    return core::Json::object({{"launch_ms", rounded(launchMillis)},
                               {"frames_to_cover", framesToCover},
                               {"cover_shown", coverShows()},
                               {"frames", frames.millis.size()},
                               {"frame_ms_max", frames.longest()}});
}

core::Json measureHostilePoster() {
    // Declared before the game, which holds a pointer to it, so that it is destroyed after the
    // game.
    harness::SharedServer server;
    harness::Options options = windowLike();
    options.sharedServer = &server;
    harness::Harness game(options);
    playtest::restartInWeekendSale(server, game);
    const std::string poster = *game.game().player().serverManager.getExtraPoster();
    struct Sent {
        const char* name;
        engine::PixelSize size;
    };
    core::Json rows = core::Json::object();
    for (const auto& [name, size] :
         {Sent{"at_8192", {8192, 8192}}, Sent{"at_its_most", engine::Pictures::mostPixels(frame::kSalePosterSlot)}}) {
        // Both sizes go to the same path, each written before the sale opens and reads it.
        harness::ForgedPng{size}.write(poster);
        PacedFrames frames;
        const auto start = Clock::now();
        // Timed apart from the frames, since the opening runs outside PacedFrames::step.
        ui::services().customManager.addLayerPoster(player::ActivityPosterType::weekendSale);
        const double openMillis = millisSince(start);
        bool shown = false;
        for (int frame = 0; frame < core::kTicksPerSecond; ++frame) {
            frames.step(game);
            // Stays true once the poster has been seen, even if it is gone by the last frame.
            shown = shown || game.find<screens::LayerActivityPoster>() != nullptr;
        }
        // Without this the first poster could still be found in the second round, which would then
        // report its own as shown.
        if (auto* shownPoster = game.find<screens::LayerActivityPoster>()) shownPoster->removeFromParent();
        game.step();
        // The opening counts as a frame here: 30 ms to open and a longest frame of 12 ms give 30.
        rows.add(name, core::Json::object({{"shown", shown},
                                           {"open_ms", rounded(openMillis)},
                                           {"frame_ms_max", std::max(frames.longest(), rounded(openMillis))}}));
    }
    return rows;
}

}  // namespace bench
