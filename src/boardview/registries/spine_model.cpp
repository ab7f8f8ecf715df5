/*
 * Plays animations once and queues them when they end; updateFrame() removes one a frame, so that
 * several ending together are spread out.
 */
#include "boardview/registries/spine_model.h"

#include "engine/animation/animation.h"

namespace boardview {

Animation& SpineModel::playOnce(std::string_view name, Vec2 position, int z, Node& parent) {
    auto& skeleton = parent.addAt<Animation>(z, name);
    skeleton.setPosition(position);
    skeleton.play(0);
    skeleton.onComplete([this, &skeleton] { putSpine(skeleton); });
    return skeleton;
}

void SpineModel::updateFrame() {
    // Drops handles whose node is gone, so front() can be followed.
    std::erase_if(_spineArray, [](const Handle<Node>& skeleton) { return !skeleton; });
    if (_spineArray.empty()) return;
    _spineArray.front()->removeFromParent();
    _spineArray.pop_front();
}

}  // namespace boardview
