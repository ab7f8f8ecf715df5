/*
 * Builds a scene from centred layers whose tags are their type numbers, by which getLayer() finds
 * them again.
 */
#include "frame/generic/base_scene.h"

#include "core/numbers.h"
#include "frame/layout/layout_util.h"
#include "frame/services.h"

namespace frame {

BaseScene::BaseScene() : _resKey(services().resourceManager.createResourceKey()) {
    using enum LayerType;
    // Must list every LayerType, because getLayer() dereferences what it finds.
    for (const LayerType type : {Logic, UI, Popup, Message, System, Ads}) {
        layoutParentCenter(addAt<BaseLayer>(core::toInt(type))).setTag(core::toInt(type));
    }
}

BaseLayer& BaseScene::getLayer(LayerType type) const {
    return *childByTag<BaseLayer>(core::toInt(type));
}

}  // namespace frame
