#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The rules of the Christmas hat event.
class LayerChrisHelp : public ui::PopLayer {
public:
    LayerChrisHelp();
};

}  // namespace screens
