#pragma once

#include <cstddef>
#include <vector>

#include "assets/picture/bitmap.h"

namespace assets {

/// The pixels round each frame that repeat its edge, so that filtering never picks up a neighbour.
inline constexpr int kFrameMargin = 2;
inline constexpr int kPageWidth = 2048;
inline constexpr int kPageHeight = 4096;

struct Page {
    struct Frame {
        std::size_t item;  ///< the index of its size in what was packed
        PixelRect rect;
    };

    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
};

/// Lays rectangles of the given sizes out on as few pages as it can; each page is cut down to what it holds.
std::vector<Page> packPages(const std::vector<PixelRect>& sizes);

}  // namespace assets
