#pragma once

#include <functional>

#include "frame/ui/base_layer.h"
#include "ui/kit/panel.h"

namespace desktop {

/// What the phone side puts in front of the game. It has a dimmer of its own, and the back key dismisses it.
class StandInBox : public frame::BaseLayer {
public:
    /// In front of all that the game shows.
    static constexpr int kZOrder = 100'000;

    /// Hears whether the box was seen through; false when the player has backed out or the scene has gone.
    using OnLeave = std::function<void(bool isCompleted)>;

    /// `onLeave` runs once, when the box leaves the stage.
    explicit StandInBox(OnLeave onLeave = {});

    bool onKeyBackClicked() override;

protected:
    /// A panel in the middle whose close button dismisses the box.
    ui::Panel& addPanel(engine::Size size, std::string_view title);
    void complete();
    void onExit() override;

private:
    OnLeave _onLeave;
    bool _isCompleted = false;
};

}  // namespace desktop
