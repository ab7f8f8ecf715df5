#pragma once

#include "engine/scene/handle.h"
#include "ui/controls/simple_button.h"

namespace screens {

/// The way from a page to the one before or after it.
class MapDoor : public ui::SimpleButton {
public:
    enum class State {
        open,
        closed,
        /// Closed, with the wobbling padlock of a pending gate.
        gated,
        /// Closed, with a grey padlock: the player has not come this far.
        barred,
        /// The sign that stands in for the last page's exit.
        comingSoon,
    };

    explicit MapDoor(State state);

    /// The padlock fades, the door opens, and then `done` runs.
    void unlockDoor(ui::Callback done);

private:
    void addPortal();
    void swingOpen(ui::Callback done);

    engine::Handle<engine::Node> _padlock;
};

}  // namespace screens
