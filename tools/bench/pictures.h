#pragma once

#include "core/json.h"

namespace bench {

/// From the launch to the cover at rest, drawn as in the window, each frame paced to a sixtieth of a second: the
/// longest frame in wall time, and how many frames the cover took to show.
core::Json measureStart();

/// The weekend sale's poster as a hostile server sends it, 8192 x 8192, and as the largest that its slot takes: the
/// longest frame from the opening of the sale for a second on, and whether the poster showed.
core::Json measureHostilePoster();

}  // namespace bench
