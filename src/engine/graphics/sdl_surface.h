#pragma once

#include <memory>

#include "engine/graphics/image.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A copy of the surface's pixels; nothing when there is no surface.
std::optional<Image> toImage(const Surface& surface);
/// A surface that shows the image's own pixels, to be read only.
Surface viewOf(const Image& image);

}  // namespace engine
