#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "preview/snapshot.h"

namespace preview {

/// A picture, or the frames of a movement, with its caption.
struct Exhibit {
    std::vector<Snapshot> frames;
    Snapshot caption;
};

/// Lays the exhibits out in rows at `zoom` pixels a point; those too large for that are shrunk.
engine::Image makeContactSheet(const std::vector<Exhibit>& exhibits, float zoom, engine::Color background);

}  // namespace preview
