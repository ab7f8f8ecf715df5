#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// An announcement, which only its button closes.
class LayerNotice : public ui::PopLayer {
public:
    LayerNotice();

    bool onKeyBackClicked() override { return true; }
};

}  // namespace screens
