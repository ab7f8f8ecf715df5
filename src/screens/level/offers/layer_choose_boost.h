#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The help that says what each booster does.
class LayerChooseBoost : public ui::PopLayer {
public:
    explicit LayerChooseBoost(bool isDifficult);
};

}  // namespace screens
