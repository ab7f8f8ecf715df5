#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// Asks the player to rate the game in the store, for diamonds if the server offers any.
class LayerRate : public ui::PopLayer {
public:
    LayerRate(int reward, bool hasReward);
};

}  // namespace screens
