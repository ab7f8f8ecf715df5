#pragma once

#include <vector>

#include "frame/ui/base_layer.h"

namespace screens {

/// A cheering duck under twinkling stars. It has no button: whoever opens it removes it and lowers the dimmer.
class LayerCongrat : public frame::BaseLayer {
public:
    LayerCongrat();

private:
    void twinkle();

    std::vector<engine::Node*> _stars;
};

}  // namespace screens
