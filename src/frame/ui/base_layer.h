#pragma once

#include "engine/scene/layer.h"
#include "frame/constants/layer_tag.h"
#include "frame/resource/resource_key.h"
#include "frame/ui/key_dispatcher.h"

namespace frame {

/// The base of every screen and popup. It is placed by its anchor (at first its centre) like any other node, has a
/// resource key for as long as it lives, and is in the back-key chain while on stage.
class BaseLayer : public engine::Layer, public KeyBackObserver {
public:
    BaseLayer();

    using Layer::setTag;
    void setTag(LayerTag tag) { setTag(static_cast<int>(tag)); }

    /// Takes effect when the layer next enters the stage.
    void setKeyBackClickEnabled(bool enabled) { _keyBackClickEnabled = enabled; }
    bool onKeyBackClicked() override { return false; }

    ResourceKey& getResourceKey() { return _resKey; }

protected:
    /// An override must call this one.
    void onEnter() override;

    ResourceKey _resKey;

private:
    bool _keyBackClickEnabled = true;
};

}  // namespace frame
