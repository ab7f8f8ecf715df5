#pragma once

#include "screens/events/common/rules.h"

namespace screens {

/// The rules of the egg hunt and its shop.
class LayerEasterHelp : public RuleCardsPopup {
public:
    LayerEasterHelp();
};

}  // namespace screens
