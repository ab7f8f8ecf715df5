#pragma once

#include "frame/ui/base_layer.h"

namespace frame {

/// A generic scene made of fixed layers. The game's own scenes are built otherwise.
class BaseScene : public engine::Scene {
public:
    /// Each layer has its type's number as its tag and as its z-order.
    enum class LayerType { Logic = 0, UI = 100, Popup = 200, Message = 300, System = 400, Ads = 500 };

    BaseScene();

    BaseLayer& getLayer(LayerType type) const;
    ResourceKey& getResourceKey() { return _resKey; }

private:
    ResourceKey _resKey;
};

}  // namespace frame
