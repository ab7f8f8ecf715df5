#pragma once

#include <cstddef>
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

    /// Sends the card all that the texture lacks.
    virtual void upload(Texture& texture) = 0;
    /// Sends the card at most `bytes` more of the pixels of a texture that is not there yet, and takes what it sent
    /// from them. True once the texture is whole on the card; until then it draws as nothing.
    virtual bool send(Texture& texture, std::size_t& bytes) = 0;
    /// Gives the compiler's complaint, if it has one.
    virtual std::optional<std::string> compile(const Shader& shader) = 0;
    virtual void render(const DrawList& list) = 0;
    /// What was last rendered.
    virtual Image capture() = 0;
};

/// Where a screen of that many points lies on a surface, in pixels.
Rect letterbox(Size screen, PixelSize surface);

}  // namespace engine
