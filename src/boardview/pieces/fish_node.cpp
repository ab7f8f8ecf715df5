/*
 * Draws ice as a breakice armature, with a fish and one outer layer laid over it as icons. The
 * armature is not replaced while the node lives, because _core refers to it. setState rebuilds the
 * icons from the count, and playHit calls it after setting the broken layer loose.
 */
#include "boardview/pieces/fish_node.h"

#include "board/timing.h"
#include "boardview/motion/function_model.h"
#include "boardview/registries/object_manager.h"
#include "engine/animation/animation.h"
#include "engine/scene/sprite.h"

namespace boardview {
namespace {

constexpr float kIceScale = 1.1F;
constexpr int kMostLayers = 3;
constexpr Obs kFish[kMostLayers] = {Obs::fish, Obs::fish1, Obs::fish2};

Action spinAway() {
    using namespace engine::act;
    return sequence(together(sequence(rotateBy(0.2F, 30), rotateBy(0.2F, -40), rotateBy(0.1F, 10)), scaleTo(0.4F, 1.5F),
                             fadeOut(0.4F)),
                    removeSelf());
}

}  // namespace

FishNode::FishNode(const board::Piece& piece, const BoardLayers& layers)
    : BaseNode(piece, layers), _core(showArmature(Obs::breakice)) {
    _core.setScale(kIceScale);
    setState(piece.count);
}

void FishNode::setState(int layerCount) {
    if (_fish) _fish->removeFromParent();
    if (layerCount <= 0) return;
    // With a fish, a count of 3 gives fish2 under ice1 offset by 1, and a count of 2 gives fish1
    // under ice1 offset by 0. A count of 1 has no outer layer, and 5 is drawn as 3.
    const int state = std::min(layerCount, kMostLayers);
    const bool withFish = getType() == Obs::fish;
    if (withFish) _fish = &ObjectManager::addIcon(getBody(), kFish[state - 1], {}, 1);
    if (state == 1) return;
    const Obs middleLayer = withFish ? Obs::ice1 : Obs::ice3;
    _outerLayer = &ObjectManager::addIcon(getBody(), core::offset(middleLayer, state - 2), {}, state);
    _outerLayer->setScale(kIceScale);
}

void FishNode::playHit(int count) {
    // Emptying the handle lets setState put up the next layer while this one still spins away.
    if (const auto broken = std::exchange(_outerLayer, {})) broken->run(spinAway());
    setState(count);
}

void FishNode::playEliminationAnimation() {
    playOnly(_core, "xiaochu_fei ren wu");
    layers().flash(Obs::backeffect1, position());
    recycleAfter(act::delay(board::timing::kSlowVanish));
}

void FishNode::shake() {
    using namespace engine::act;
    // One shake at a time; its turns of -25, twice 15 and -10, and then 15 add up to zero, so the
    // fish ends as it began.
    if (!_fish || _fish->actionCount() > 0) return;
    _fish->run(sequence(rotateBy(0.3F, -25), repeat(sequence(rotateBy(0.1F, 15), rotateBy(0.1F, -10)), 2),
                        rotateBy(0.2F, 15)));
}

}  // namespace boardview
