#pragma once

#include <string_view>

#include "frame/ui/base_layer.h"

namespace screens {

/// The base of an event's full screen, which slides in from the left over the map, or over the level just played.
/// It has a close button at the top right, and keeps the ad banner away.
class SlidingScreen : public frame::BaseLayer {
public:
    /// Slides out or, over a level, goes back to the map. False, and nothing happens, while it is closing already.
    bool closeLayer();
    bool isCloseEnable() const { return _enableClose; }
    bool onKeyBackClicked() override;

protected:
    /// The backdrop is centred, and enlarged where it would not cover the screen.
    explicit SlidingScreen(std::string_view backdrop);

    /// How much higher the screen is than the lowest that the game supports, which is what layouts are made for.
    float spareHeight() const;
    /// Leaves at once for a new scene with that level.
    void startLevel(int level);

    /// Runs when the screen has come to rest.
    virtual void onSlidIn() {}
    void onEnter() override;

private:
    void leave();

    bool _enableClose = false;
};

}  // namespace screens
