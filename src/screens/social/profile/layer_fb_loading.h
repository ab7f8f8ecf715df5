#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// Covers a Facebook login that the player has started. Only the end of the login closes it.
class LayerFBLoading : public ui::PopLayer {
public:
    LayerFBLoading();

    bool onKeyBackClicked() override { return true; }
};

}  // namespace screens
