/*
 * Copies the quads out of a draw list, batch by batch in drawing order, and measures the box
 * around them.
 */
#include "preview/snapshot.h"

#include <optional>

namespace preview {

Snapshot Snapshot::of(const engine::DrawList& list) {
    Snapshot snapshot;
    for (const engine::Batch& batch : list.batches()) {
        for (std::size_t i = 0; i < batch.quadCount; ++i) {
            // `firstQuad` counts quads, not vertices: with firstQuad 3 and i 1 this takes vertices
            // 16 to 19.
            const auto v = list.vertices().subspan((batch.firstQuad + i) * 4, 4);
            // The slot of the first corner picks the texture for the whole quad.
            snapshot.quads.push_back({batch.textures[static_cast<std::size_t>(v[0].slot)], {v[0], v[1], v[2], v[3]}});
        }
    }
    return snapshot;
}

engine::Rect boundsOf(const std::vector<Snapshot>& snapshots) {
    std::optional<engine::Rect> box;
    for (const Snapshot& snapshot : snapshots) {
        for (const Snapshot::Quad& quad : snapshot.quads) {
            for (const engine::Vertex& vertex : quad.vertices) {
                const auto [x, y] = vertex.position;
                // The first vertex is compared with itself, so the origin does not get into the
                // box unless something is drawn there.
                const engine::Rect old = box.value_or(engine::Rect{x, y});
                box = engine::Rect::between({std::min(old.x, x), std::min(old.y, y)},
                                            {std::max(old.right(), x), std::max(old.top(), y)});
            }
        }
    }
    return box.value_or(engine::Rect{});
}

}  // namespace preview
