#pragma once

#include "engine/events/touch.h"
#include "engine/graphics/image.h"

namespace frame {

/// The design resolution: the upright design area, stretched along one axis to the shape of the device.
class Screen {
public:
    /// The long and the short side of the design area and of the background design.
    static constexpr float DESIGN_WIDTH = 1024;
    static constexpr float DESIGN_HEIGHT = 614;
    static constexpr float DESIGN_BACKGROUND_WIDTH = 1136;
    static constexpr float DESIGN_BACKGROUND_HEIGHT = 768;
    /// How far from its start, in inches, a touch counts as moved.
    static constexpr float MOVED_INCH_LIMITED = 0.04375F;

    /// The sides of `frameSize` may come in either order.
    Screen(engine::PixelSize frameSize, float dotsPerInch);

    /// The screen in points.
    engine::Size getScaledDesignedSize() const { return _scaledDesignSize; }
    float getScaledDesignedWidth() const { return _scaledDesignSize.width; }
    float getScaledDesignedHeight() const { return _scaledDesignSize.height; }
    /// The scale at which the background design covers the screen.
    float getBackgroundScale() const;

    float convertDistanceFromPointToInch(float points) const { return points * _pixelsPerPoint / _dotsPerInch; }
    bool isTouchMoved(const engine::Touch& touch) const;

private:
    float _dotsPerInch;
    float _pixelsPerPoint;
    engine::Size _scaledDesignSize;
};

}  // namespace frame
