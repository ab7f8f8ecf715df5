/*
 * Takes the size of layers from the current director, so there must be one before a layer or scene
 * is made.
 */
#include "engine/scene/layer.h"

#include "engine/graphics/draw_list.h"
#include "engine/runtime/director.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().visibleSize());
    setAnchor(anchor::kCenter);
    setIgnoresAnchor(true);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, director().visibleSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setContentSize(size);
    setColor(color);
    // `Node::visit` takes the alpha from the opacity and ignores that of the colour.
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const DrawState& state) {
    list.fill(Rect::of(contentSize()), state);
}

}  // namespace engine
