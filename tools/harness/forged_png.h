#pragma once

#include <string>

#include "engine/graphics/image.h"

namespace harness {

/// A grey PNG as a stranger may send it: its header says `header`, and its compressed rows hold `rows` of pixels,
/// more or fewer than the header says. `keptShare` of the file is written, the rest cut off. Rows of zeros compress
/// to a thousandth of their pixels, so even 8192 x 8192 takes a moment and a few tens of kilobytes.
struct ForgedPng {
    engine::PixelSize header;
    engine::PixelSize rows = header;
    double keptShare = 1;

    /// Writes the file, and says whether it could.
    bool write(const std::string& path) const;
};

}  // namespace harness
