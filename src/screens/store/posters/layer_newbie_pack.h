#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// Sells the pack that each player can buy once.
class LayerNewbiePack : public ui::PopLayer {
public:
    LayerNewbiePack();

protected:
    void onExit() override;
};

}  // namespace screens
