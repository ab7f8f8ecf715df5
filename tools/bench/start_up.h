#pragma once

#include "core/json.h"

namespace bench {

/// Opens a window of the game's size with an OpenGL ES 2.0 context, clears it once, shows it and closes it: what any
/// program must do before its first frame.
void showBareWindow();

/// Starts the game for one frame and then a bare window, `rounds` times each and by turns, and compares their times
/// from launch to exit. Both draw off screen with the software renderer.
core::Json measureStartUp(int rounds);

}  // namespace bench
