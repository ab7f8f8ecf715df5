/*
 * Packs rectangles into pages by tracking how far down each column of a page is filled. The
 * tallest go first, and each is offered to the open pages in order before a new page is started.
 * Positions are worked out in slots of the grid, and turned into pixels when a frame is recorded.
 */
#include "assets/picture/sheet_packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "assets/support/error.h"

namespace assets {
namespace {

/// Slots are whole multiples of this, which keeps frames apart in the first smaller copies of a texture too.
constexpr int kGrid = 4;

// Rounds up after adding both margins: 10 pixels become (10 + 4 + 3) / 4 = 4 slots, or 16 pixels.
int slotsFor(int pixels) {
    return (pixels + 2 * kFrameMargin + kGrid - 1) / kGrid;
}

/// Fills a page from the top, putting each rectangle as high as it will go.
class Skyline {
public:
    // A refusal leaves the page as it was, so the caller can go on to the next one.
    bool add(std::size_t item, const PixelRect& size) {
        const int width = slotsFor(size.width);
        const int height = slotsFor(size.height);
        const auto spot = highestSpot(width);
        if (!spot || (spot->y + height) * kGrid > kPageHeight) return false;
        // All columns below the rectangle sink to its lower edge, so a gap above it under a
        // shorter neighbour is not used again.
        std::fill_n(_filled.begin() + spot->x, width, spot->y + height);
        page.frames.push_back(
            {item, {spot->x * kGrid + kFrameMargin, spot->y * kGrid + kFrameMargin, size.width, size.height}});
        page.width = std::max(page.width, (spot->x + width) * kGrid);
        page.height = std::max(page.height, (spot->y + height) * kGrid);
        return true;
    }

    Page page;

private:
    std::optional<PixelRect> highestSpot(int width) const {
        std::optional<PixelRect> best;
        for (int x = 0; x + width <= std::ssize(_filled); ++x) {
            const auto start = _filled.begin() + x;
            // A start on the same level as the column to its left cannot give a higher spot, and
            // ties go to the left.
            if (x > 0 && *start == *(start - 1)) continue;
            const int y = *std::max_element(start, start + width);
            if (!best || y < best->y) best = PixelRect{x, y};
        }
        return best;
    }

    std::vector<int> _filled = std::vector<int>(kPageWidth / kGrid);
};

}  // namespace

std::vector<Page> packPages(const std::vector<PixelRect>& sizes) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so equal heights keep their order and the same input gives the same
    // pages.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t item) { return sizes[item].height; });

    std::vector<Skyline> skylines;
    for (const std::size_t item : order) {
        const auto takes = [&](Skyline& skyline) { return skyline.add(item, sizes[item]); };
        if (!std::ranges::any_of(skylines, takes) && !takes(skylines.emplace_back())) {
            fail("a picture of {} by {} pixels fits no sheet", sizes[item].width, sizes[item].height);
        }
    }
    std::vector<Page> pages;
    for (const Skyline& skyline : skylines) pages.push_back(skyline.page);
    return pages;
}

}  // namespace assets
