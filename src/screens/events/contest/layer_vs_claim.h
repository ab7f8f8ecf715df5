#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The prize at the end of the contest. It closes only by its Claim button, and that settles the result.
class LayerVsClaim : public ui::PopLayer {
public:
    explicit LayerVsClaim(bool isVictory);

    bool onKeyBackClicked() override { return true; }

protected:
    void CloseFunc() override;
};

}  // namespace screens
