#pragma once

#include "engine/scene/node.h"
#include "player/meta/bag.h"
#include "ui/callback.h"

namespace screens {

/// The bubble that tells what an entry of the bag is, with the time left of what expires and a button to use an
/// energy bag. It hangs from its top centre, and keeps the touches that begin in it.
class DescSprite : public engine::Node {
public:
    DescSprite(const player::BagEntry& entry, ui::Callback onUse);

    /// Puts it under a point of its parent, as far to the side as the parent reaches, with its tail on the point.
    void hangFrom(engine::Vec2 point);
};

}  // namespace screens
