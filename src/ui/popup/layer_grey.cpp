/*
 * Lays a black sheet over the screen and keeps input from what lies behind it. Callers deal in
 * fractions from 0 to 1, while the colour layer holds the only copy of the value, in the engine's
 * units.
 */
#include "ui/popup/layer_grey.h"

#include "core/numbers.h"
#include "engine/events/events.h"
#include "frame/constants/layer_tag.h"
#include "ui/hub/dimmer_stack.h"

namespace ui {

LayerGrey::LayerGrey(bool swallow) : _colorLayer(add<engine::ColorLayer>(engine::kBlack)) {
    setTag(core::toInt(frame::LayerTag::layerGrey));
    setColorLayerOpacity(kDefaultDimming);
    if (swallow) swallowTouches(*this);
}

void LayerGrey::setColorLayerOpacity(float fraction) {
    _colorLayer.setOpacity(fraction * engine::kOpaque);
}

float LayerGrey::getColorLayerOpacity() const {
    return _colorLayer.opacity() / engine::kOpaque;
}

void swallowTouches(engine::Node& node, Callback onTap) {
    const auto tap = [onTap = std::move(onTap)](const engine::Touch&) {
        if (onTap) onTap();
    };
    // A touch is claimed wherever it lands, with no test against the bounds of `node`, so even a
    // small node catches taps on the whole screen.
    node.keep(engine::events().onTouch(node, {.began = [](const engine::Touch&) { return engine::Claim::swallow; },
                                              .ended = tap,
                                              .wheel = [](const engine::Wheel&) { return true; }}));
}

}  // namespace ui
