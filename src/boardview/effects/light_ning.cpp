/*
 * Redraws a strip between two nodes on each update, so it follows them as they move, and shows a
 * ring at the far end once it gets there.
 */
#include "boardview/effects/light_ning.h"

#include "board/timing.h"
#include "boardview/registries/armature_manager.h"
#include "engine/animation/animation.h"

namespace boardview {

LightNing::LightNing(Node& bomb, Node& piece, const BoardLayers& layers)
    : _bomb(bomb),
      _piece(piece),
      _layers(layers),
      _strip(addChild(ArmatureManager::getArmatureWithNoRecycle(Obs::specialLineEffect))),
      _ring(addChild(ArmatureManager::getArmatureWithNoRecycle(Obs::specialChoosedOutEffect))) {
    _strip.setScaleX(0);
    _ring.setVisible(false);
    scheduleUpdate();
}

void LightNing::update(float seconds) {
    if (!_bomb || !_piece) return;
    _ampleRate += seconds;
    const float grown = std::min(_ampleRate / static_cast<float>(board::timing::kLinkGrown), 1.F);
    const Vec2 from = _layers.getConvertP(_bomb->position());
    const Vec2 to = _layers.getConvertP(_piece->position());
    // Halfway through kLinkGrown, with the nodes 200 apart, way is 100 long. The strip is placed
    // by its middle, 50 from the bomb, and scaled to cover those 100.
    const Vec2 way = (to - from) * grown;
    _strip.setPosition(from + way / 2);
    _strip.setScaleX(way.length() / _strip.width());
    _strip.setRotation(headingOf(way));
    _ring.setPosition(to);
    _ring.setVisible(grown >= 1);
}

}  // namespace boardview
