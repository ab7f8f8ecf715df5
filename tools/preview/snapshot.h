#pragma once

#include <array>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace preview {

/// What a draw list held, kept for painting later. The textures must stay loaded until then.
struct Snapshot {
    struct Quad {
        engine::Texture* texture;
        std::array<engine::Vertex, 4> vertices;
    };

    std::vector<Quad> quads;

    static Snapshot of(const engine::DrawList& list);
};

/// The rectangle around everything that the snapshots show.
engine::Rect boundsOf(const std::vector<Snapshot>& snapshots);

}  // namespace preview
