/*
 * Lays exhibits out like words in wrapped text, and paints them with their captions on one image.
 * All slots are measured and placed before the canvas is made, because its size results from the
 * layout. The frames of an exhibit share one source area and one cell size, so a thing that moves
 * between frames is seen to move.
 */
#include "preview/contact_sheet.h"

#include "preview/canvas.h"

namespace preview {
namespace {

using namespace engine;

constexpr float kSheetWidth = 1800;
constexpr float kGap = 8;
constexpr float kCaptionHeight = 20;

struct Slot {
    const Exhibit* exhibit;
    Rect source;
    Rect captionSource;
    Size cell;
    Vec2 corner{};

    float width() const {
        // A caption is not scaled, so a long one can be wider than the frames below it and then
        // sets the width.
        return std::max((cell.width + kGap) * static_cast<float>(exhibit->frames.size()), captionSource.width + kGap);
    }
};

Slot measure(const Exhibit& exhibit, float zoom, float longestSide) {
    Rect source = boundsOf(exhibit.frames);
    // An exhibit that shows nothing still needs a size, as the scale is found by dividing by it.
    if (source.empty()) source = {0, 0, 1, 1};
    // The widest cell with which all frames fit side by side: four frames get 1792 / 4 - 8 = 440.
    // With a source of 800 by 400, a zoom of 1 and a longest side of 640, the scale is then 440 /
    // 800 = 0.55, and the cell 440 by 220.
    const float widest = (kSheetWidth - kGap) / static_cast<float>(exhibit.frames.size()) - kGap;
    const float scale = std::min({zoom, std::min(widest, longestSide) / source.width, longestSide / source.height});
    return {&exhibit, source, boundsOf({exhibit.caption}), source.size() * scale};
}

/// Gives each slot its corner, and returns the size of them all.
PixelSize flow(std::vector<Slot>& slots) {
    Vec2 pen{kGap, kGap};
    Vec2 extent;
    for (Slot& slot : slots) {
        // The first slot of a line stays there however wide it is, and the sheet grows with it. A
        // new line starts below the tallest slot so far.
        if (pen.x > kGap && pen.x + slot.width() > kSheetWidth) pen = {kGap, extent.y};
        slot.corner = pen;
        pen.x = std::ceil(pen.x + slot.width());
        extent = {std::max(extent.x, pen.x),
                  std::max(extent.y, std::ceil(pen.y + kCaptionHeight + slot.cell.height + kGap))};
    }
    return {static_cast<int>(extent.x), static_cast<int>(extent.y)};
}

}  // namespace

Image makeContactSheet(const std::vector<Exhibit>& exhibits, float zoom, Color background) {
    const float longestSide = exhibits.size() <= 4 ? 1500 : 640;
    std::vector<Slot> slots;
    for (const Exhibit& exhibit : exhibits) slots.push_back(measure(exhibit, zoom, longestSide));

    Canvas canvas(flow(slots), background);
    for (const Slot& slot : slots) {
        canvas.paint(slot.exhibit->caption, slot.captionSource, Rect::of(slot.captionSource.size(), slot.corner));
        Rect cell = Rect::of(slot.cell, slot.corner + Vec2{0, kCaptionHeight});
        for (const Snapshot& frame : slot.exhibit->frames) {
            canvas.darken(cell);
            canvas.paint(frame, slot.source, cell);
            // Whole pixels keep the frames' edges alike: a cell of 100.4 at 8 puts the next one at
            // 116, not at 116.4.
            cell.x = std::round(cell.right() + kGap);
        }
    }
    return canvas.image();
}

}  // namespace preview
