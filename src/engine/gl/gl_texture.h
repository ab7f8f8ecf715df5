#pragma once

#include "engine/graphics/texture.h"

namespace engine {

/// How a picture that is shown smaller than its pixels is smoothed.
enum class Minification { plain, nearestMipmap, blendedMipmaps };

/// Binds the texture to the active unit, first sending the card whatever pixels it lacks.
void bindTexture(Texture& texture, Minification minification);

}  // namespace engine
