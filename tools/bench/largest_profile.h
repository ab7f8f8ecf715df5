#pragma once

#include "core/json.h"

namespace bench {

/// Grows the largest profile that the game reads (harness/largest_profile.h) and times, in processor time, what each
/// answer of the server's clock costs it: bringing back the stamps that lie ahead of their clocks.
core::Json measureLargestProfile();

}  // namespace bench
