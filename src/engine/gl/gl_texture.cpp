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

void define(PixelSize size, const Color* pixels, Minification minification) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    GLint filter = GL_LINEAR;
    if (minification != Minification::plain) {
        glGenerateMipmap(GL_TEXTURE_2D);
        filter = minification == Minification::nearestMipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void bindTexture(Texture& texture, Minification minification) {
    const bool isNew = !texture.gpu();
    if (isNew) texture.gpu() = std::make_unique<GlTexture>();
    static_cast<const GlTexture&>(*texture.gpu()).bind();

    if (isNew && texture.loader()) {
        const Image image = texture.loader()();
        define(image.size, image.pixels.data(), minification);
    } else if (isNew) {
        define(texture.size(), nullptr, Minification::plain);
    }
    for (const auto& [x, y, image] : std::exchange(texture.patches(), {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

}  // namespace engine
