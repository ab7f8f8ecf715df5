#pragma once

#include "board/level_facts.h"

namespace screens {

/// Takes the level off the running scene and opens its event's screen there. In the normal mode that is the copy
/// challenge.
void leaveForEventScreen(board::LevelMode mode);

}  // namespace screens
