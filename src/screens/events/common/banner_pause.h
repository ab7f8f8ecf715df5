#pragma once

#include "core/subscription.h"

namespace screens {

/// Hides the ad banner, which comes back when the subscription ends if it was showing.
[[nodiscard]] core::Subscription pauseBanner();

}  // namespace screens
