#pragma once

#include "engine/scene/node.h"

namespace ui {

/// Stars that twinkle for ever about the middle of a reward's picture.
void addSparkle(engine::Node& picture);

/// The shop's own twinkle, over the goods that its rows and the pack posters sell.
void addShopSparkle(engine::Node& picture);

}  // namespace ui
