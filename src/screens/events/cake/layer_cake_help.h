#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// What each cake pays, and how the event goes.
class LayerCakeHelp : public ui::PopLayer {
public:
    LayerCakeHelp();
};

}  // namespace screens
