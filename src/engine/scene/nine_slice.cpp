/*
 * Draws a picture as a grid of three by three parts, with both axes cut by the same routine. The
 * picture is measured from its top and the node from its bottom, so `draw` flips the rows. The
 * cuts are worked out anew in each draw, so a new size or frame needs no further call.
 */
#include "engine/scene/nine_slice.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"

namespace engine {
namespace {

/// The four lines that cut one axis into three, in the picture and as drawn.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> drawn;
};

/// The borders keep their thickness, unless together they are more than there is room for.
Cuts cut(float sourceLength, float centerStart, float centerLength, float drawnLength) {
    const float near = std::clamp(centerStart, 0.F, sourceLength);
    // Limited to what `near` leaves, so the cuts stay in order even if the centre reaches outside
    // the picture.
    const float far = std::clamp(sourceLength - centerStart - centerLength, 0.F, sourceLength - near);
    // Borders of 20 and 30 in a length of 25 are halved to 10 and 15, and the middle vanishes. Two
    // borders of 0 never pass the test, so nothing is divided by zero.
    const float squeeze = near + far > std::max(0.F, drawnLength) ? drawnLength / (near + far) : 1;
    return {{0, near, sourceLength - far, sourceLength}, {0, near * squeeze, drawnLength - far * squeeze, drawnLength}};
}

}  // namespace

NineSlice::NineSlice(SpriteFrame frame, std::optional<Size> size) : _frame(std::move(frame)) {
    setAnchor(anchor::kCenter);
    setCascadeOpacity(true);
    setContentSize(size.value_or(_frame.size));
}

NineSlice::NineSlice(std::string_view picture, std::optional<Size> size) : NineSlice(pictures().frame(picture), size) {}

void NineSlice::draw(DrawList& list, const DrawState& state) {
    if (!_frame) return;
    const Size size = _frame.size;
    // A centre without a size counts as not set: a picture 30 wide is then stretched between 10
    // and 20.
    const Rect center = _frame.center.size() == Size{} ? Rect::around(size.center(), size / 3) : _frame.center;
    const Cuts across = cut(size.width, center.x, center.width, width());
    const Cuts down = cut(size.height, center.y, center.height, height());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source = Rect::between({across.source[column], down.source[row]},
                                              {across.source[column + 1], down.source[row + 1]});
            const Rect drawn = Rect::between({across.drawn[column], height() - down.drawn[row + 1]},
                                             {across.drawn[column + 1], height() - down.drawn[row]});
            if (!drawn.empty()) list.add(_frame.part(source), drawn, state);
        }
    }
}

}  // namespace engine
