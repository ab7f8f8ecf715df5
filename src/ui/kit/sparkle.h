#pragma once

#include "engine/scene/node.h"

namespace ui {

/// Stars that twinkle for ever about the middle of a reward's picture.
void addSparkle(engine::Node& picture);

}  // namespace ui
