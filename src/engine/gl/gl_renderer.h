#pragma once

#include <array>
#include <functional>

#include "engine/gl/gl_program.h"
#include "engine/gl/gl_texture.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// Draws with the current OpenGL ES 2.0 context, which needs an 8-bit stencil buffer and must outlive it.
class GlRenderer : public Renderer {
public:
    /// `textureSlots` overrides the renderer's own choice.
    GlRenderer(std::function<PixelSize()> surfaceSize, std::optional<int> textureSlots);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    PixelSize surfaceSize() const override { return _surfaceSize(); }
    int textureSlots() const override { return _textureSlots; }
    void upload(Texture& texture) override { bindTexture(texture, _minification); }
    bool send(Texture& texture, std::size_t& bytes) override { return sendTexture(texture, _minification, bytes); }
    std::optional<std::string> compile(const Shader& shader) override;
    void render(const DrawList& list) override;
    Image capture() override;

private:
    void useProgram(const Batch& batch, Size screen);
    void drawQuads(const Batch& batch);

    std::function<PixelSize()> _surfaceSize;
    int _textureSlots;
    Minification _minification;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    /// Built when first needed; the standard ones by their number of textures.
    std::array<std::unique_ptr<GlProgram>, kTextureSlots + 1> _standard;
    std::unique_ptr<GlProgram> _cutout;
};

}  // namespace engine
