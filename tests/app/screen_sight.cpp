/*
 * Reduces the square round a place on screen to twelve mean levels, so that two looks can be
 * compared as blurred colours rather than pixel by pixel.
 */
#include "app/screen_sight.h"

#include <cmath>

#include "engine/runtime/director.h"
#include "harness/harness.h"

namespace app {
namespace {

constexpr int kPatchRadius = 9;

}  // namespace

Patch patchAt(const engine::Image& image, engine::Vec2 place) {
    Patch patch{};
    for (int y = -kPatchRadius; y < kPatchRadius; ++y) {
        for (int x = -kPatchRadius; x < kPatchRadius; ++x) {
            const engine::Color pixel = image.at(static_cast<int>(place.x) + x, static_cast<int>(place.y) + y);
            // Right of centre adds 0 and left 1, above adds 2: a pixel up and to the left starts
            // at slot 9.
            std::size_t slot = 3U * ((x < 0) + 2U * (y < 0));
            for (const double level : {pixel.r, pixel.g, pixel.b})
                patch[slot++] += level / (kPatchRadius * kPatchRadius);
        }
    }
    return patch;
}

double difference(const Patch& a, const Patch& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

Sight sightOf(const harness::Harness& game, engine::Vec2 point, const engine::Image& screen, engine::PixelSize window) {
    const engine::Size points = game.director().visibleSize();
    // Flips y and scales both axes by height: at 1024 points to 512 pixels, (100, 1000) becomes
    // (50, 12).
    const engine::Vec2 place = engine::Vec2{point.x, points.height - point.y} * (window.height / points.height);
    return {place, patchAt(screen, place)};
}

}  // namespace app
