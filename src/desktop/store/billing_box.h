#pragma once

#include <string_view>

#include "desktop/stand_in_box.h"
#include "player/amounts.h"

namespace desktop {

/// Shows a product and its price, and says that no real money is charged. Buy completes it.
class BillingBox : public StandInBox {
public:
    BillingBox(std::string_view productId, player::Cents price, OnLeave onLeave);
};

}  // namespace desktop
