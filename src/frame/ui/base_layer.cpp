/*
 * Takes a layer's resource key from the current services, so these must be active before a layer
 * is built.
 */
#include "frame/ui/base_layer.h"

#include "frame/services.h"

namespace frame {

BaseLayer::BaseLayer() : _resKey(services().resourceManager.createResourceKey()) {
    setIgnoresAnchor(false);
}

void BaseLayer::onEnter() {
    if (_keyBackClickEnabled) keepUntilExit(services().keyDispatcher.registerKeyBack(*this));
}

}  // namespace frame
