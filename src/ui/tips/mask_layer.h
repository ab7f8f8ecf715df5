#pragma once

#include "engine/scene/node.h"

namespace ui {

/// Darkens everything but a hole, which is given in its parent's space. Touches pass through.
class MaskLayer : public engine::Node {
public:
    /// A hand points at the hole unless `noHand`.
    MaskLayer(engine::Vec2 center, engine::Size size, bool noHand = false);
};

}  // namespace ui
