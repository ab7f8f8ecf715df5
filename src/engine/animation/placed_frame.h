#pragma once

#include <vector>

#include "core/json.h"
#include "core/result.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {

class Pictures;

/// A picture of an animation or a particle effect, and the area that it covers around its origin.
struct PlacedFrame {
    SpriteFrame frame;
    Rect area;
};

/// Reads the "pictures" list that animation and particle files share.
core::Result<std::vector<PlacedFrame>> readPlacedFrames(const core::JsonReader& list, Pictures& pictures);

// The other values that the two kinds of file share.
float readFloat(const core::JsonReader& number, float fallback = 0);
Vec2 readVec2(const core::JsonReader& pair, float fallback = 0);
Tint readTint(const core::JsonReader& channels);

}  // namespace engine
