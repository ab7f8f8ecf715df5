#pragma once

#include "engine/scene/node.h"

namespace screens {

/// Letters a blank green button with "Play" and the energy that a level costs, and answers the lightning on it.
engine::Node& addPlayForEnergy(engine::Node& button);

}  // namespace screens
