#include "engine/gl/gl_texture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {
namespace {

class GlTexture : public GpuResource {
public:
    GlTexture() { glGenTextures(1, &_name); }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override { glDeleteTextures(1, &_name); }

    void bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

private:
    GLuint _name = 0;
};

void defineLevel(int level, PixelSize size, const Color* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void setFilters(GLint minification) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Pixels pixelsOf(Texture& texture) {
    if (texture.supplied().valid()) {
        if (std::optional<Texture::Pixels> decoded = texture.supplied().get()) return std::move(*decoded);
    }
    return {texture.loader() ? texture.loader()() : Image::filled({1, 1}, kBlack.withAlpha(0))};
}

/// The halvings are made here unless they come with the pixels: a software driver takes several times as long to make
/// them itself, and far longer the first time. The filter goes first, so that the driver makes room for every halving
/// at once instead of moving the pixels for each.
void define(Texture::Pixels pixels, Minification minification) {
    switch (minification) {
        case Minification::plain: setFilters(GL_LINEAR); break;
        case Minification::nearestMipmap: setFilters(GL_LINEAR_MIPMAP_NEAREST); break;
        case Minification::blendedMipmaps: setFilters(GL_LINEAR_MIPMAP_LINEAR); break;
    }
    defineLevel(0, pixels.image.size, pixels.image.pixels.data());
    if (minification == Minification::plain) return;
    if (pixels.halvings.empty()) pixels.halvings = pixels.image.halvings();
    int level = 0;
    for (const Image& smaller : pixels.halvings) defineLevel(++level, smaller.size, smaller.pixels.data());
}

}  // namespace

void bindTexture(Texture& texture, Minification minification) {
    const bool isNew = !texture.gpu();
    if (isNew) texture.gpu() = std::make_unique<GlTexture>();
    static_cast<const GlTexture&>(*texture.gpu()).bind();

    if (isNew && (texture.loader() || texture.supplied().valid())) {
        define(pixelsOf(texture), minification);
    } else if (isNew) {
        defineLevel(0, texture.size(), nullptr);
        setFilters(GL_LINEAR);
    }
    for (const auto& [x, y, image] : std::exchange(texture.patches(), {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

}  // namespace engine
