/*
 * Turns sprites, quads and fills into vertices and batches for one frame. The adding methods bring
 * corners to the screen and hand them to push, which drops what can't show and asks slotFor
 * whether the quad joins the last batch. `_material` holds the current clipping: the clip methods
 * change it around their callbacks and then restore it, so it applies to whatever a callback adds.
 * reset must start each frame, since until then the scissor is that of the frame before.
 */
#include "engine/graphics/draw_list.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

// As many as `stencilValue` has bits. Only an assert reads it, so a build without asserts would
// warn.
[[maybe_unused]] constexpr std::uint8_t kStencilBits = 8;

Rect boundsOf(const std::array<Vec2, 4>& points) {
    const auto& [a, b, c, d] = points;
    return Rect::between({std::min(std::min(a.x, b.x), std::min(c.x, d.x)),  //
                          std::min(std::min(a.y, b.y), std::min(c.y, d.y))},
                         {std::max(std::max(a.x, b.x), std::max(c.x, d.x)),  //
                          std::max(std::max(a.y, b.y), std::max(c.y, d.y))});
}

// Clamped before the cast, since a tint above 1 wouldn't fit a byte. A share of 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::min(1.F, std::max(0.F, share)) * kOpaque));
}

// A tint of (1, 0.5, 0, 0.5) becomes (128, 64, 0, 128), or (128, 64, 0, 0) when additive.
Color premultiplied(Tint tint, Blend blend) {
    return {toByte(tint.r * tint.a), toByte(tint.g * tint.a), toByte(tint.b * tint.a),
            toByte(blend == Blend::additive ? 0 : tint.a)};
}

}  // namespace

// Tinting a white pixel gives the tint itself, so fills take the same path as pictures and can
// share their batches.
DrawList::DrawList()
    : _white(SpriteFrame::whole(std::make_shared<Texture>(PixelSize{1, 1}, [] {
          return Image::filled({1, 1}, kWhite);
      }))) {}

void DrawList::reset(Size screen, float pixelScale, int textureSlots) {
    _screen = screen;
    _pixelScale = pixelScale;
    // A batch has room for kTextureSlots textures and needs at least one.
    _textureSlots = std::clamp(textureSlots, 1, kTextureSlots);
    _material = {.scissor = Rect::of(screen)};
    _vertices.clear();
    _batches.clear();
}

void DrawList::add(const SpriteFrame& frame, const Rect& area, const DrawState& state) {
    if (!frame) return;
    const Vec2 corner = state.transform.apply(area.origin());
    const Vec2 across = state.transform.xAxis * area.width;
    const Vec2 up = state.transform.yAxis * area.height;
    const Rect& uv = frame.uv;
    // Texture coordinates run down while the screen runs up, so the lower corners take uv.top()
    // and the upper ones uv.y.
    push(*frame.texture,
         {{corner, corner + across, corner + up, corner + across + up},
          {Vec2{uv.x, uv.top()}, {uv.right(), uv.top()}, {uv.x, uv.y}, {uv.right(), uv.y}}},
         state);
}

void DrawList::add(Texture& texture, const Quad& quad, const DrawState& state) {
    Quad onScreen = quad;
    for (Vec2& corner : onScreen.corners) corner = state.transform.apply(corner);
    push(texture, onScreen, state);
}

void DrawList::fill(const Rect& area, const DrawState& state) {
    add(_white, area, state);
}

void DrawList::push(Texture& texture, const Quad& onScreen, const DrawState& state) {
    const bool colorPass = _material.pass == Material::Pass::color;
    // Transparent quads are dropped only in the colour pass, so a shape with a transparent tint
    // still reaches the stencil pass.
    if ((colorPass && state.tint.a <= 0) || !reaches(boundsOf(onScreen.corners))) return;

    Material material = _material;
    if (colorPass && state.shader && !state.shader->fragmentSource().empty()) {
        material.shader = state.shader;
        // Set only when needed, because materials with different frames can't share a batch.
        if (state.shader->readsFrame()) material.frame = boundsOf(onScreen.uv);
    }
    // This comes before the vertices are added, because a new batch takes its first quad from
    // their count.
    const auto slot = static_cast<float>(slotFor(texture, material));
    const Color color = premultiplied(state.tint, state.blend);
    for (std::size_t i = 0; i < 4; ++i) _vertices.push_back({onScreen.corners[i], onScreen.uv[i], color, slot});
    ++_batches.back().quadCount;
}

/// Finds the texture a slot in the last batch, or in a new one.
int DrawList::slotFor(Texture& texture, const Material& material) {
    // Only the last batch is tried: joining an earlier one would draw the quad beneath what came
    // between.
    if (!_batches.empty() && _batches.back().material == material && _batches.back().quadCount < kMaxBatchQuads) {
        Batch& batch = _batches.back();
        const auto used = batch.textures.begin() + batch.textureCount;
        const auto slot = static_cast<int>(std::find(batch.textures.begin(), used, &texture) - batch.textures.begin());
        if (slot < batch.textureCount) return slot;
        const bool standardProgram = !material.shader && material.pass == Material::Pass::color;
        // If the texture isn't found, `slot` is the next free one. With two slots holding A and B,
        // C gets 2, which is too many, so C opens a new batch at slot 0. Custom shaders and
        // stencil passes keep to one texture a batch.
        if (standardProgram && slot < _textureSlots) {
            *used = &texture;
            return batch.textureCount++;
        }
    }
    _batches.push_back({.material = material, .textures = {&texture}, .textureCount = 1, .firstQuad = quadCount()});
    return 0;
}

void DrawList::clipToRect(const Rect& area, const std::function<void()>& content) {
    // Intersecting means that a nested clip can only narrow the outer one.
    const Rect outer = std::exchange(_material.scissor, _material.scissor.intersection(area));
    if (!_material.scissor.empty()) content();
    _material.scissor = outer;
}

// Marks the shape in the next free stencil bit, draws the content against it, then clears the bit
// so that the next shape at this depth can use it.
void DrawList::clipToShape(const std::function<void()>& shape, std::optional<float> alphaThreshold, bool inverted,
                           const std::function<void()>& content) {
    const Material outer = _material;
    assert(outer.stencilDepth < kStencilBits);

    const std::size_t firstVertex = _vertices.size();
    _material.pass = Material::Pass::markStencil;
    _material.alphaThreshold = alphaThreshold.value_or(outer.alphaThreshold);
    shape();
    // Measured before the content adds vertices of its own.
    const Rect marked = boundsFrom(firstVertex);

    _material = outer;
    // At depth 1 with value 1, the value becomes 3 and the depth 2. Inverted, the value stays 1,
    // so content shows where the new bit is 0.
    if (!inverted) _material.stencilValue |= static_cast<std::uint8_t>(1 << outer.stencilDepth);
    ++_material.stencilDepth;
    // With nothing marked, ordinary content can't show, but inverted content shows everywhere.
    if (inverted || !marked.empty()) content();

    _material = outer;
    // Starts from `outer` again, so its depth names the same bit that was marked.
    _material.pass = Material::Pass::clearStencil;
    fill(marked, {});
    _material = outer;
}

/// A rectangle around the vertices from that one on, with a margin against rounding.
Rect DrawList::boundsFrom(std::size_t firstVertex) const {
    if (firstVertex == _vertices.size()) return {};
    Vec2 low = _vertices[firstVertex].position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices().subspan(firstVertex)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::between(low - Vec2{1, 1}, high + Vec2{1, 1});
}

}  // namespace engine
