#pragma once

#include "player/friends/card.h"

namespace player {

class Services;

/// Beside enough stars, either of these opens the gate at the end of a map page.
inline constexpr int kGateHelpers = 3;
inline constexpr int kGatePrice = 25;

/// The friends who have sent their help with the gate, in list order.
Cards gateHelpers(const Services& player);

/// Takes the gate's price in diamonds. False, and no change, when they are short or no gate is pending.
bool payForGate(Services& player);

/// Makes the next page's first level the current one. False, and no change, unless a gate is pending.
bool openGate(Services& player);

}  // namespace player
