#pragma once

#include <deque>

#include "boardview/vocabulary.h"

namespace boardview {

/// Takes the large one-off animations off the stage when they have ended, one a frame.
class SpineModel {
public:
    /// A new child of `parent` that plays its first movement and then joins the queue.
    Animation& playOnce(std::string_view name, Vec2 position, int z, Node& parent);
    void putSpine(Node& skeleton) { _spineArray.emplace_back(skeleton); }
    /// Removes the oldest node that has not gone with its level already.
    void updateFrame();

private:
    std::deque<Handle<Node>> _spineArray;
};

}  // namespace boardview
