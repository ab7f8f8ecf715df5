#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The winners' prize and the rules of the contest.
class LayerVsReward : public ui::PopLayer {
public:
    LayerVsReward();
};

}  // namespace screens
