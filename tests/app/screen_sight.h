#pragma once

#include <array>

#include "engine/geometry/geometry.h"
#include "engine/graphics/image.h"

namespace harness {
class Harness;
}

namespace app {

/// In levels of 255. Buttons breathe and animals blink.
inline constexpr double kTolerance = 16;

/// The real window's size, small enough for a slow software renderer.
inline constexpr engine::PixelSize kWindow{307, 512};
/// How long, in real seconds, a whole game in the real window may take.
inline constexpr int kPatienceSeconds = 600;
/// How long, in real seconds, the real window may take to answer one click.
inline constexpr int kReactionSeconds = 10;
/// In game time: long enough for a screen to finish coming in after a tap, or the cover after a launch.
inline constexpr double kComingToRest = 4;

/// The mean colours of the four quarters of a small square.
using Patch = std::array<double, 4 * 3>;

Patch patchAt(const engine::Image& image, engine::Vec2 place);
double difference(const Patch& a, const Patch& b);

/// How a place of the real window looked in a rehearsal. Places are pixels from the top left.
struct Sight {
    engine::Vec2 place;
    Patch look{};

    bool isIn(const engine::Image& screen) const { return difference(patchAt(screen, place), look) < kTolerance; }
};

/// What a windowless game of the window's size shows at `point`, which is in its points from the lower left.
Sight sightOf(const harness::Harness& game, engine::Vec2 point, const engine::Image& screen, engine::PixelSize window);

}  // namespace app
