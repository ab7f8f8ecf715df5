/*
 * Draws a DrawList with OpenGL ES 2: render clears the surface, uploads the vertices of the whole
 * frame at once and then sets scissor, stencil, program and textures for each batch before drawing
 * its quads. The constructor leaves the buffers bound and sets blending and the stencil operation
 * once, and the drawing relies on that state. Built-in programs are linked at first use and kept,
 * while compile prepares those of custom shaders.
 */
#include "engine/gl/gl_renderer.h"

#include <algorithm>
#include <span>

#include <GLES2/gl2.h>

#include <stdexcept>

#include "engine/graphics/shader.h"

namespace engine {
namespace {

/// Two triangles.
constexpr std::array<std::size_t, 6> kQuadIndexes{0, 1, 2, 2, 1, 3};

bool driverSays(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

/// Without a graphics card draw calls are cheap and texture samples dear: every pixel pays for all the textures of
/// its batch, and twice for blended mipmaps.
bool isSoftware() {
    return driverSays(GL_RENDERER, "llvmpipe") || driverSays(GL_RENDERER, "softpipe");
}

Minification bestMinification() {
    // Without this extension OpenGL ES 2 cannot mipmap textures whose sides are not powers of two.
    if (!driverSays(GL_EXTENSIONS, "GL_OES_texture_npot")) return Minification::plain;
    return isSoftware() ? Minification::nearestMipmap : Minification::blendedMipmaps;
}

std::vector<GLushort> allQuadIndexes() {
    std::vector<GLushort> indexes;
    for (std::size_t quad = 0; quad < DrawList::kMaxBatchQuads; ++quad) {
        // Quad 1 gives 4, 5, 6, 6, 5, 7. The indexes have 16 bits, so kMaxBatchQuads must not
        // exceed 16384, which makes 65536 vertices.
        for (const std::size_t corner : kQuadIndexes) indexes.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indexes;
}

template <class T>
void fillBuffer(GLenum target, std::span<const T> content, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(content.size_bytes()), content.data(), usage);
}

std::unique_ptr<GlProgram> linkBuiltIn(const std::string& fragmentSource) {
    core::Result<std::unique_ptr<GlProgram>> program = GlProgram::link("", fragmentSource);
    if (!program) throw std::runtime_error("the graphics driver refused a program: " + program.error().message);
    return std::move(*program);
}

/// Hands a rectangle to a GL function that takes whole pixels.
void setPixelRect(decltype(glScissor)* set, const Rect& pixels) {
    // Rounds the edges and not the size, so that neighbours meet without a gap: 10.4 to 20.8 gives
    // x 10 and width 11, and the next rectangle starts at 21.
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(pixels.x), whole(pixels.y), whole(pixels.right()) - whole(pixels.x),
        whole(pixels.top()) - whole(pixels.y));
}

void setScissor(const Rect& area, Size screen, const Rect& viewport) {
    // Goes through fractions of the screen, so that the letterbox offset is included: with a
    // screen 800 wide and a viewport 1600 wide that starts at 100, x 400 lands on 100 + 0.5 * 1600
    // = 900.
    const auto toPixels = [&](float x, float y) { return viewport.at({x / screen.width, y / screen.height}); };
    setPixelRect(glScissor, Rect::between(toPixels(area.x, area.y), toPixels(area.right(), area.top())));
}

void setStencil(const Material& material) {
    // Each clip depth owns one stencil bit. A shape at depth 2 writes only the bit worth 4; colour
    // at depth 2 tests the bits below it, 4 - 1 = 3, so a stencilValue of 3 draws only where both
    // of those bits are set.
    const GLuint nextBit = 1U << material.stencilDepth;
    const bool colorPass = material.pass == Material::Pass::color;
    glColorMask(colorPass, colorPass, colorPass, colorPass);
    glStencilMask(colorPass ? 0 : nextBit);
    if (colorPass && material.stencilDepth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    if (colorPass) {
        glStencilFunc(GL_EQUAL, material.stencilValue, nextBit - 1);
    } else {
        // GL_REPLACE writes this reference value, so the pass either sets the bit or clears it.
        glStencilFunc(GL_ALWAYS, material.pass == Material::Pass::markStencil ? static_cast<GLint>(nextBit) : 0, 0);
    }
}

void clearSurface() {
    // glClear obeys the scissor and the write masks, which the last batch of the frame before may
    // have left narrow.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(~0U);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

/// A picture that has not reached the card leaves its batch out of the frame, so that no draw waits for a decoding.
/// A batch that shapes a clip is drawn all the same, since what it leaves on the stencil must match its undoing.
bool isComing(const Batch& batch) {
    if (batch.material.pass != Material::Pass::color) return false;
    const auto textures = std::span(batch.textures).first(static_cast<std::size_t>(batch.textureCount));
    return std::ranges::any_of(textures, [](const Texture* texture) { return texture && texture->isComing(); });
}

}  // namespace

// Needs a current GL context from the initialisers on, since they ask the driver. On a software
// renderer a batch gets one texture unless textureSlots says otherwise.
GlRenderer::GlRenderer(std::function<PixelSize()> surfaceSize, std::optional<int> textureSlots)
    : _surfaceSize(std::move(surfaceSize)),
      _textureSlots(textureSlots.value_or(isSoftware() ? 1 : kTextureSlots)),
      _minification(bestMinification()) {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    fillBuffer<GLushort>(GL_ELEMENT_ARRAY_BUFFER, allQuadIndexes(), GL_STATIC_DRAW);
    for (GLuint attribute = 0; attribute <= GlProgram::slot; ++attribute) glEnableVertexAttribArray(attribute);

    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha, as the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

std::optional<std::string> GlRenderer::compile(const Shader& shader) {
    core::Result<std::unique_ptr<GlProgram>> program = GlProgram::link(shader.vertexSource(), shader.fragmentSource());
    // On failure the shader keeps the program it had.
    if (!program) return program.error().message;
    shader.gpu() = std::move(*program);
    return std::nullopt;
}

void GlRenderer::render(const DrawList& list) {
    const Rect viewport = letterbox(list.screen(), surfaceSize());
    clearSurface();
    setPixelRect(glViewport, viewport);
    fillBuffer(GL_ARRAY_BUFFER, list.vertices(), GL_STREAM_DRAW);
    for (const Batch& batch : list.batches()) {
        if (isComing(batch)) continue;
        setScissor(batch.material.scissor, list.screen(), viewport);
        setStencil(batch.material);
        useProgram(batch, list.screen());
        drawQuads(batch);
    }
}

void GlRenderer::useProgram(const Batch& batch, Size screen) {
    const Material& material = batch.material;
    if (material.pass != Material::Pass::color) {
        if (!_cutout) _cutout = linkBuiltIn(GlProgram::cutoutFragment());
        _cutout->use(screen);
        _cutout->set("u_threshold", material.alphaThreshold);
    } else if (material.shader && material.shader->gpu()) {
        // The cast relies on gpu() holding what compile put there, a GlProgram.
        auto& program = static_cast<GlProgram&>(*material.shader->gpu());
        program.use(screen);
        program.set("u_frame", material.frame);
        for (const auto& [name, value] : material.shader->uniforms()) program.set(name, value);
    } else {
        auto& program = _standard[static_cast<std::size_t>(batch.textureCount)];
        if (!program) program = linkBuiltIn(GlProgram::standardFragment(batch.textureCount));
        program->use(screen);
    }
}

void GlRenderer::drawQuads(const Batch& batch) {
    for (int unit = 0; unit < batch.textureCount; ++unit) {
        // Texture calls act on the active unit, so it is chosen before the upload.
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        upload(*batch.textures[static_cast<std::size_t>(unit)]);
    }
    const auto point = [&](GlProgram::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
        // Every batch uses the same indexes from 0, so its attributes start at its first vertex
        // instead: firstQuad 10 skips 40 vertices.
        const std::size_t start = 4 * batch.firstQuad * sizeof(Vertex) + offset;
        // GL takes the offset into the bound buffer as a pointer.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(start));  // NOLINT(performance-no-int-to-ptr)
    };
    point(GlProgram::position, 2, GL_FLOAT, offsetof(Vertex, position));
    point(GlProgram::texCoord, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(GlProgram::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(GlProgram::slot, 1, GL_FLOAT, offsetof(Vertex, slot));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(kQuadIndexes.size() * batch.quadCount), GL_UNSIGNED_SHORT,
                   nullptr);
}

Image GlRenderer::capture() {
    Image image = Image::filled(surfaceSize(), kBlack);
    const auto [width, height] = image.size;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first. With an odd height the middle row stays put: of 5 rows, 0
    // swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    // Blending can leave less than full alpha on the surface, which would make the picture
    // see-through.
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace engine
