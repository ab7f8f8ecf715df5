#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node as large as the screen, placed by its lower left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour. The colour's alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

/// The root of what is on screen; see `Director::replaceScene`.
class Scene : public Layer {};

}  // namespace engine
