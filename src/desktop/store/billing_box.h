#pragma once

#include <string_view>

#include "desktop/stand_in_box.h"
#include "player/amounts.h"

namespace desktop {

/// Shows a product by its name and price, and says that no real money is charged. Buy completes it.
class BillingBox : public StandInBox {
public:
    BillingBox(std::string_view title, player::Cents price, OnLeave onLeave);
};

}  // namespace desktop
