/*
 * Copies SDL surfaces into images and lends images to SDL as surfaces, with RGBA32 as the format
 * between them.
 */
#include "engine/graphics/sdl_surface.h"

#include <SDL_surface.h>

#include <cstring>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

std::optional<Image> toImage(const Surface& surface) {
    if (!surface) return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A failed conversion gives a null surface, which the inner call answers with nothing.
        return toImage(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    }
    Image image = Image::filled({surface->w, surface->h}, kBlack);
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * sizeof(Color);
    for (int y = 0; y < surface->h && rowBytes > 0; ++y) {
        // Row by row, since `pitch` may be more than the row's bytes while an image's rows are
        // packed.
        std::memcpy(&image.at(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch, rowBytes);
    }
    return image;
}

Surface viewOf(const Image& image) {
    constexpr int kBytesPerPixel = sizeof(Color);
    // SDL doesn't own these pixels: the image must outlive the surface and not reallocate them
    // meanwhile.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.size.width,
                                                      image.size.height, kBytesPerPixel * 8,
                                                      image.size.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
