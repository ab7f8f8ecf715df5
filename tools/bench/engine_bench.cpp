/*
 * Measures the cost of one frame with many sprites that move and turn. The scene is built before
 * the loop and is not timed. The counters tell how much a frame draws, so that a change in speed
 * can be told from a change in the work.
 */
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"
#include "engine/scene/sprite.h"

namespace {

using namespace engine;

constexpr Size kScreen{614, 1024};
constexpr Size kSpriteSize{64, 64};
constexpr int kSheetColumns = 16;
constexpr int kScreenColumns = 40;

/// Sprites of one sheet, all on screen, each moving and turning by actions of its own.
void addSwarm(Scene& scene, int count) {
    using namespace act;
    const SpriteFrame sheet = SpriteFrame::whole(std::make_shared<Texture>(PixelSize{2048, 2048}));
    for (int i = 0; i < count; ++i) {
        // The column wraps after 16, so sprite 17 shows the same part of the sheet as sprite 1.
        const Vec2 cell = kSpriteSize.at({static_cast<float>(i % kSheetColumns), 0});
        auto& sprite = scene.add<Sprite>(sheet.part(Rect::of(kSpriteSize, cell)));
        sprite.setPosition(kScreen.at({static_cast<float>(i % kScreenColumns) / kScreenColumns,
                                       static_cast<float>(i) / static_cast<float>(count)}));
        // Lengths from 0.5 to 1.1 seconds keep the actions from all ending on the same frame.
        const float seconds = 0.5F + static_cast<float>(i % 7) / 10;
        // The two moves cancel out, so a sprite stays near its place however long the benchmark
        // runs.
        sprite.run(forever(sequence(moveBy(seconds, {20, 10}), moveBy(seconds, {-20, -10}))));
        sprite.run(forever(rotateBy(seconds, 90)));
    }
}

/// One frame: the tick and the draw list, without rasterising.
void movingSprites(benchmark::State& state) {
    const FolderSource files(".");
    Director director({.files = files, .visibleSize = kScreen});
    addSwarm(director.replaceScene(), static_cast<int>(state.range(0)));
    while (state.KeepRunning()) {
        director.tick();
        benchmark::DoNotOptimize(director.draw());
    }
    // One more draw after the timed loop, for its counts.
    const DrawList& list = director.draw();
    state.counters["draw_calls"] = static_cast<double>(list.drawCalls());
    state.counters["sprites_drawn"] = static_cast<double>(list.quadCount());
}

BENCHMARK(movingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
