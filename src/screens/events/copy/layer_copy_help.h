#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The gift table and the rules of the copy challenge.
class LayerCopyHelp : public ui::PopLayer {
public:
    LayerCopyHelp();
};

}  // namespace screens
