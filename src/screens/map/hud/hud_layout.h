#pragma once

#include "ui/widgets/topfactor_sprite.h"

/// The places that the map's display shares with the reward fly-in, which stands in for parts of it.
namespace screens {

/// Adds a counter in its place at the top of a layer as large as the screen.
ui::TopfactorSprite& addCounter(engine::Node& layer, ui::TopfactorSprite::Kind kind, ui::Callback onTap = {});

/// The upper edge of the bottom buttons. They stand higher while an ad banner may lie under them.
float bottomRowTop();

}  // namespace screens
