#pragma once

namespace ui {

/// The two switches that every button obeys.
struct ButtonGates {
    /// Closed while one button, or the board, is being pressed, so that nothing else takes a touch meanwhile.
    bool staticCommonControlOpen = true;
    /// The map's tap gate, off while its curtain is drawn: buttons still move but do not call back.
    bool touchEnabled = true;
};

}  // namespace ui
