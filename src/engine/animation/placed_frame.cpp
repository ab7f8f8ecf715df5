/*
 * Reads the values that animation and particle files have in common: pictures cut from textures,
 * numbers, pairs and colours. Numbers pass through `readFloat`, which gives them a fallback and a
 * limit.
 */
#include "engine/animation/placed_frame.h"

#include <utility>

#include "engine/graphics/pictures.h"
#include "engine/runtime/file_source.h"

namespace engine {

// Stops at the first missing texture or empty rectangle, so a result holds every picture of the
// list and indexes into it keep their meaning.
core::Result<std::vector<PlacedFrame>> readPlacedFrames(const core::JsonReader& list, Pictures& pictures) {
    std::vector<PlacedFrame> frames;
    for (const core::JsonReader& item : list.items(kMostResourceEntries)) {
        const std::string file = item["texture"].textOr();
        auto texture = pictures.texture(file);
        if (!texture) return core::Error{"its texture \"" + file + "\" is missing"};
        // The rectangle is written in pixels and converted to points; the offset below is taken as
        // it stands.
        const auto points = [&](std::size_t index) { return readFloat(item["rect"].at(index)) / kPixelsPerPoint; };
        const Rect rect{points(0), points(1), points(2), points(3)};
        if (rect.empty()) return core::Error{"a picture has no size"};
        frames.push_back(
            {SpriteFrame::whole(std::move(texture)).part(rect), Rect::around(readVec2(item["offset"]), rect.size())});
    }
    return frames;
}

float readFloat(const core::JsonReader& number, float fallback) {
    constexpr double kLargest = 1e6;
    // Clamped while still a double, because a number beyond the range of float can't be converted:
    // 1e300 becomes 1e6.
    return static_cast<float>(std::clamp(number.numberOr(fallback), -kLargest, kLargest));
}

Vec2 readVec2(const core::JsonReader& pair, float fallback) {
    return {readFloat(pair.at(0), fallback), readFloat(pair.at(1), fallback)};
}

Tint readTint(const core::JsonReader& channels) {
    return {readFloat(channels.at(0), 1), readFloat(channels.at(1), 1), readFloat(channels.at(2), 1)};
}

}  // namespace engine
