#pragma once

#include "board/level_result.h"
#include "engine/scene/node.h"

namespace screens {

/// The targets of a result side by side in `inset`, each ticked or crossed; after a loss, with how far it came.
void addTargetResults(engine::Node& inset, const board::LevelResult& result);

}  // namespace screens
