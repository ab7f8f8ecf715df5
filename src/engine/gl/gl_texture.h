#pragma once

#include <cstddef>

#include "engine/graphics/texture.h"

namespace engine {

/// How a picture that is shown smaller than its pixels is smoothed.
enum class Minification { plain, nearestMipmap, blendedMipmaps };

/// Binds the texture to the active unit, first sending the card whatever pixels it lacks.
void bindTexture(Texture& texture, Minification minification);
/// Sends the card at most `bytes` more of the pixels of a texture that is not there yet, rows at a time, and takes
/// what it sent from them; at least a row while anything is left of them. True once it is whole on the card.
bool sendTexture(Texture& texture, Minification minification, std::size_t& bytes);

}  // namespace engine
