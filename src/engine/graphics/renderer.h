#pragma once

#include <optional>
#include <string>

#include "engine/geometry/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

class DrawList;
class Shader;
class Texture;

/// Turns draw lists into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The size of the surface. The screen is shown whole and centred on it, with bars where the shapes differ.
    virtual PixelSize surfaceSize() const = 0;
    /// How many textures are worth sharing a batch.
    virtual int textureSlots() const = 0;

    virtual void upload(Texture& texture) = 0;
    /// Gives the compiler's complaint, if it has one.
    virtual std::optional<std::string> compile(const Shader& shader) = 0;
    virtual void render(const DrawList& list) = 0;
    /// What was last rendered.
    virtual Image capture() = 0;
};

/// Where a screen of that many points lies on a surface, in pixels.
Rect letterbox(Size screen, PixelSize surface);

}  // namespace engine
