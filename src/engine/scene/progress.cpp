/*
 * Draws the filled share of a picture, either as one cropped rectangle or as a fan of wedges
 * around the centre. Both ways work in shares of the content size with y up, and turn y over to
 * look up the picture.
 */
#include "engine/scene/progress.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"

namespace engine {
namespace {

/// Where the hand of a clock, that many degrees past twelve, leaves the unit square around it.
Vec2 rimPoint(float degrees) {
    const Vec2 hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    // Dividing by twice the longer component makes that one a half, which puts the point on the
    // edge: 45 degrees gives 0.5 and 0.5, the top right corner.
    return anchor::kCenter + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

Progress::Progress(SpriteFrame frame, Fill fill) : _frame(std::move(frame)), _fill(fill) {
    setAnchor(anchor::kCenter);
    setContentSize(_frame.size);
}

Progress::Progress(std::string_view picture, Fill fill) : Progress(pictures().frame(picture), fill) {}

void Progress::draw(DrawList& list, const DrawState& state) {
    if (!_frame || _percent <= 0) return;
    if (_fill == Fill::rightward || _fill == Fill::upward) {
        drawBar(list, state);
    } else {
        drawSector(list, state);
    }
}

void Progress::drawBar(DrawList& list, const DrawState& state) const {
    const Vec2 share = _fill == Fill::rightward ? Vec2{_percent / 100, 1} : Vec2{1, _percent / 100};
    // Picture rows count from the top, so an upward fill of 30 percent takes the rows from 0.7 of
    // the height down to the bottom.
    const Rect source = Rect::between(_frame.size.at({0, 1 - share.y}), _frame.size.at({share.x, 1}));
    list.add(_frame.part(source), Rect::between({}, contentSize().at(share)), state);
}

void Progress::drawSector(DrawList& list, const DrawState& state) const {
    constexpr float kWedgeDegrees = 45;  // so that none spans a corner
    const float sweep = _percent / 100 * 360;
    const float direction = _fill == Fill::clockwise ? 1 : -1;
    for (float from = 0; from < sweep; from += kWedgeDegrees) {
        // The last wedge stops at the sweep: 60 percent is 216 degrees, four whole wedges and one
        // from 180 to 216.
        const Vec2 end = rimPoint(direction * std::min(from + kWedgeDegrees, sweep));
        // A quad needs four corners, so the end is given twice to make a triangle.
        const std::array<Vec2, 4> shares{anchor::kCenter, rimPoint(direction * from), end, end};
        Quad wedge;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            wedge.corners[i] = contentSize().at(shares[i]);
            wedge.uv[i] = _frame.uv.at({shares[i].x, 1 - shares[i].y});
        }
        list.add(*_frame.texture, wedge, state);
    }
}

}  // namespace engine
