#include "engine/graphics/renderer.h"

namespace engine {

Rect letterbox(Size screen, PixelSize surface) {
    const Size room{static_cast<float>(surface.width), static_cast<float>(surface.height)};
    const Size shown = screen * std::min(room.width / screen.width, room.height / screen.height);
    // A screen that was shaped after the surface may be a rounding error off; that must not leave a sliver.
    const auto bar = [](float spare) { return std::floor(spare / 2 + 0.25F); };
    const Vec2 bars{bar(room.width - shown.width), bar(room.height - shown.height)};
    return Rect::between(bars, Vec2{room.width, room.height} - bars);
}

}  // namespace engine
