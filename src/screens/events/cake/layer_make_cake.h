#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The cake just made, and what it has paid. Only its button closes it, and the next cake comes when it does.
class LayerMakeCake : public ui::PopLayer {
public:
    LayerMakeCake();

    /// Taken, and ignored: the popup beneath must not close while this waits for its button.
    bool onKeyBackClicked() override { return true; }

protected:
    void CloseFunc() override;
};

}  // namespace screens
