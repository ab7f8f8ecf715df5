#pragma once

#include "engine/scene/layer.h"
#include "ui/callback.h"

namespace ui {

/// Darkens the whole screen, by half at first, and keeps touches from what lies behind unless told not to.
class LayerGrey : public engine::Layer {
public:
    explicit LayerGrey(bool swallow = true);

    /// From 0, which dims nothing, to 1.
    void setColorLayerOpacity(float fraction);
    float getColorLayerOpacity() const;

private:
    engine::ColorLayer& _colorLayer;
};

/// Keeps every touch and turn of the wheel from what lies behind `node`; `onTap` runs when such a touch ends.
void swallowTouches(engine::Node& node, Callback onTap = {});

}  // namespace ui
