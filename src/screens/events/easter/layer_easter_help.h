#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The rules of the egg hunt and its shop.
class LayerEasterHelp : public ui::PopLayer {
public:
    LayerEasterHelp();
};

}  // namespace screens
