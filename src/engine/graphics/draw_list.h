#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry/transform.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {

class Shader;

/// How a node is drawn once everything that it inherits is taken into account.
struct DrawState {
    /// From the node's space to the screen.
    Transform transform{};
    Tint tint{};
    const Shader* shader = nullptr;
    Blend blend = Blend::normal;
};

/// Four corners: lower left, lower right, upper left, upper right. Two equal ones make it a triangle.
struct Quad {
    std::array<Vec2, 4> corners;
    /// Texture coordinates, in fractions from the top left.
    std::array<Vec2, 4> uv;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied. With alpha 0 the picture is added to the screen, so blending never splits a batch.
    Color color;
    /// Which of the batch's textures.
    float slot;
};

/// The most textures that one batch draws from.
inline constexpr int kTextureSlots = 8;

/// The settings that all quads of a batch share.
struct Material {
    enum class Pass : std::uint8_t { color, markStencil, clearStencil };

    const Shader* shader = nullptr;
    /// Only for a shader that reads it.
    Rect frame{};
    /// In screen points.
    Rect scissor{};
    Pass pass = Pass::color;
    /// Each enclosing shape has one bit of the stencil, and a stencil pass writes the next one.
    std::uint8_t stencilDepth = 0;
    /// A colour pass touches only pixels whose enclosing bits have this value.
    std::uint8_t stencilValue = 0;
    /// A stencil pass skips pixels whose alpha is not above this.
    float alphaThreshold = -1;

    friend bool operator==(const Material&, const Material&) = default;
};

/// Consecutive quads that take one draw call.
struct Batch {
    Material material{};
    std::array<Texture*, kTextureSlots> textures{};
    int textureCount = 0;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

/// One frame as batches of quads, back to front. Whatever is transparent, clipped away or off screen is left out.
/// It refers to textures without holding them, so it is rendered before the scene changes.
class DrawList {
public:
    /// The most quads of a batch, so that 16-bit indexes reach them all.
    static constexpr std::size_t kMaxBatchQuads = 16384;

    DrawList();

    /// Starts a frame of that size in points, which will be shown at `pixelScale` pixels a point.
    void reset(Size screen, float pixelScale = 1, int textureSlots = kTextureSlots);

    /// Stretches the frame over `area` of the state's space. A negative width or height mirrors it.
    void add(const SpriteFrame& frame, const Rect& area, const DrawState& state);
    void add(Texture& texture, const Quad& quad, const DrawState& state);
    /// Fills `area` with the state's tint.
    void fill(const Rect& area, const DrawState& state);

    /// What `content` adds shows only inside a rectangle of the screen.
    void clipToRect(const Rect& area, const std::function<void()>& content);
    /// What `content` adds shows only where `shape` adds something, or only where it doesn't. Nests 8 deep.
    void clipToShape(const std::function<void()>& shape, std::optional<float> alphaThreshold, bool inverted,
                     const std::function<void()>& content);
    /// Whether anything inside that rectangle of the screen could show.
    bool reaches(const Rect& area) const { return _material.scissor.intersects(area); }

    Size screen() const { return _screen; }
    float pixelScale() const { return _pixelScale; }
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const Batch> batches() const { return _batches; }
    std::size_t drawCalls() const { return _batches.size(); }
    std::size_t quadCount() const { return _vertices.size() / 4; }

private:
    void push(Texture& texture, const Quad& onScreen, const DrawState& state);
    int slotFor(Texture& texture, const Material& material);
    Rect boundsFrom(std::size_t firstVertex) const;

    Size _screen;
    float _pixelScale = 1;
    int _textureSlots = kTextureSlots;
    Material _material;
    SpriteFrame _white;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace engine
