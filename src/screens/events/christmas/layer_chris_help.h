#pragma once

#include "screens/events/common/rules.h"

namespace screens {

/// The rules of the Christmas hat event.
class LayerChrisHelp : public RuleCardsPopup {
public:
    LayerChrisHelp();
};

}  // namespace screens
