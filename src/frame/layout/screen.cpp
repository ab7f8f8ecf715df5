/*
 * Derives one scale, in pixels per point, from the upright frame size; the size in points, the
 * background scale and the inches that a touch has travelled all rest on it.
 */
#include "frame/layout/screen.h"

namespace frame {

Screen::Screen(engine::PixelSize frameSize, float dotsPerInch) : _dotsPerInch(dotsPerInch) {
    const auto [shortSide, longSide] = std::minmax(frameSize.width, frameSize.height);
    const engine::Size upright{static_cast<float>(shortSide), static_cast<float>(longSide)};
    // The smaller ratio keeps the whole design area on the screen: 1080 x 1920 pixels give
    // min(1.875, 1.759), hence 614 by about 1092 points.
    _pixelsPerPoint = std::min(upright.height / DESIGN_WIDTH, upright.width / DESIGN_HEIGHT);
    _scaledDesignSize = upright / _pixelsPerPoint;
}

float Screen::getBackgroundScale() const {
    return std::max(_scaledDesignSize.height / DESIGN_BACKGROUND_WIDTH,
                    _scaledDesignSize.width / DESIGN_BACKGROUND_HEIGHT);
}

bool Screen::isTouchMoved(const engine::Touch& touch) const {
    return convertDistanceFromPointToInch(engine::distance(touch.start, touch.location)) >= MOVED_INCH_LIMITED;
}

}  // namespace frame
