#pragma once

#include "ui/popup/pop_layer.h"
#include "ui/widgets/topfactor_sprite.h"

namespace ui {

/// The player's diamonds, for a popup that sells something. The counter follows purchases, and opens the shop until
/// the popup closes.
TopfactorSprite& addDiamondCounter(PopLayer& popup, engine::Vec2 at);

}  // namespace ui
