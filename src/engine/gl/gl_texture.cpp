/*
 * Moves pictures to OpenGL textures, whole or in pieces under a byte budget. sendTexture collects
 * the pixels and their halvings, defines every level and, if they don't all fit, keeps the rest in
 * the Texture's `sending` for later calls. It sets `gpu` only once the last row is sent, so other
 * code can take a set `gpu` as ready. bindTexture finishes any sending first and then applies the
 * waiting patches. The GL calls act on whatever texture is bound, so binding comes before them.
 */
#include "engine/gl/gl_texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Owns one texture name. It can't be copied, since two owners would delete the same name. Both its
// making and its end need the context to be current.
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

// With null pixels the level only gets room, and its contents are undefined until rows are sent.
void defineLevel(int level, PixelSize size, const Color* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// OpenGL ES 2.0 by itself samples a texture whose sides aren't powers of two only if wrapping is
// clamped, so the default of repeating won't do.
void setFilters(GLint minification) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Pixels decoded aside come first, and get() waits for them if they aren't ready. If that gave
// nothing, the loader runs here; without one, the picture is a single transparent pixel.
Texture::Pixels pixelsOf(Texture& texture) {
    if (texture.supplied().valid()) {
        if (std::optional<Texture::Pixels> decoded = texture.supplied().get()) return std::move(*decoded);
    }
    return {texture.loader() ? texture.loader()() : Image::filled({1, 1}, kBlack.withAlpha(0))};
}

/// The filter goes first, so that the driver makes room for every halving at once instead of moving the pixels for
/// each.
void setMinification(Minification minification) {
    switch (minification) {
        case Minification::plain: setFilters(GL_LINEAR); break;
        case Minification::nearestMipmap: setFilters(GL_LINEAR_MIPMAP_NEAREST); break;
        case Minification::blendedMipmaps: setFilters(GL_LINEAR_MIPMAP_LINEAR); break;
    }
}

/// The halvings are made here unless they come with the pixels: a software driver takes several times as long to make
/// them itself, and far longer the first time.
Texture::Pixels pixelsToSend(Texture& texture, Minification minification) {
    Texture::Pixels pixels = pixelsOf(texture);
    if (minification == Minification::plain) {
        // A plain filter reads level 0 alone, so halvings that came along would only use up budget
        // and memory.
        pixels.halvings.clear();
    } else if (pixels.halvings.empty()) {
        pixels.halvings = pixels.image.halvings();
    }
    return pixels;
}

// Level 0 is the picture itself, so level 3 is halvings[2].
const Image& levelOf(const Texture::Pixels& pixels, std::size_t level) {
    return level == 0 ? pixels.image : pixels.halvings[level - 1];
}

std::size_t bytesOf(const Image& image) {
    return image.pixels.size() * sizeof(Color);
}

/// Sends rows of the levels that are left, from where the last piece ended, until `bytes` are spent.
bool sendRows(Texture::Sending& sending, std::size_t& bytes) {
    const std::size_t levels = 1 + sending.pixels.halvings.size();
    // The row goes back to 0 only when a level is finished, so a later call resumes in the middle
    // of one.
    for (; sending.level < levels; ++sending.level, sending.row = 0) {
        const Image& image = levelOf(sending.pixels, sending.level);
        const auto [width, height] = image.size;
        const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Color);
        while (sending.row < height) {
            if (bytes == 0) return false;
            const auto fitting = static_cast<int>(std::min<std::size_t>(bytes / rowBytes, INT_MAX));
            // At least one row goes even if it costs more than is left. With rows of 1024 bytes
            // and a budget of 5000, four rows go first, then one more for the remaining 904 bytes.
            const int rows = std::clamp(fitting, 1, height - sending.row);
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(sending.level), 0, sending.row, width, rows, GL_RGBA,
                            GL_UNSIGNED_BYTE, image.pixels.data() + image.index(0, sending.row));
            // That last row may cost more than the budget, and a bare subtraction would wrap round
            // to a huge number.
            bytes -= std::min(bytes, static_cast<std::size_t>(rows) * rowBytes);
            sending.row += rows;
        }
    }
    return true;
}

}  // namespace

bool sendTexture(Texture& texture, Minification minification, std::size_t& bytes) {
    if (texture.gpu()) return true;
    std::optional<Texture::Sending>& sending = texture.sending();
    if (!sending) {
        Texture::Pixels pixels = pixelsToSend(texture, minification);
        auto gpu = std::make_unique<GlTexture>();
        gpu->bind();
        setMinification(minification);
        std::size_t total = bytesOf(pixels.image);
        for (const Image& smaller : pixels.halvings) total += bytesOf(smaller);
        // What fits goes whole, which the driver takes fastest; the rest is given room and sent a piece at a time.
        const bool isWhole = total <= bytes;
        for (std::size_t level = 0; level <= pixels.halvings.size(); ++level) {
            const Image& image = levelOf(pixels, level);
            defineLevel(static_cast<int>(level), image.size, isWhole ? image.pixels.data() : nullptr);
        }
        if (isWhole) {
            bytes -= total;
            texture.gpu() = std::move(gpu);
            return true;
        }
        sending = Texture::Sending{.pixels = std::move(pixels), .gpu = std::move(gpu)};
    } else {
        // Other textures may have been bound since the last piece. The cast relies on `sending`
        // holding the GlTexture that the first call put there.
        static_cast<const GlTexture&>(*sending->gpu).bind();
    }
    if (!sendRows(*sending, bytes)) return false;
    texture.gpu() = std::move(sending->gpu);
    sending.reset();
    return true;
}

void bindTexture(Texture& texture, Minification minification) {
    if (!texture.gpu() && (texture.loader() || texture.supplied().valid() || texture.sending())) {
        // With this budget a new texture goes whole and a half-sent one is finished, so `gpu` is
        // set afterwards.
        std::size_t all = SIZE_MAX;
        sendTexture(texture, minification, all);
    }
    const bool isNew = !texture.gpu();
    if (isNew) texture.gpu() = std::make_unique<GlTexture>();
    static_cast<const GlTexture&>(*texture.gpu()).bind();
    if (isNew) {
        // There is no source of pixels, so the texture gets room of its own size, for patches to
        // fill, and a filter that needs no halvings.
        defineLevel(0, texture.size(), nullptr);
        setFilters(GL_LINEAR);
    }
    // Patches go after the full picture, which would otherwise overwrite them. The exchange
    // empties the list, so each is sent once.
    for (const auto& [x, y, image] : std::exchange(texture.patches(), {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

}  // namespace engine
