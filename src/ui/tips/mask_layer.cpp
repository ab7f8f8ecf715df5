/*
 * Shades the surroundings of a rectangular hole and, if wanted, adds a hand that swings beside it.
 * All of it is set up in the constructor, and no touch listener is added.
 */
#include "ui/tips/mask_layer.h"

#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "res/ui.h"

namespace ui {
namespace {

using namespace engine::act;
using engine::Rect;

constexpr engine::Color kShade = engine::kBlack.withAlpha(153);
constexpr engine::Vec2 kHandSwing{-10, 10};
constexpr float kHandSwingSeconds = 0.5F;

}  // namespace

MaskLayer::MaskLayer(engine::Vec2 center, engine::Size size, bool noHand) {
    const auto [screenWidth, screenHeight] = engine::director().visibleSize();
    const Rect hole = Rect::around(center, size);
    // The strips must not overlap, or the shade would be darker there: the side ones take the full
    // height, the other two only the hole's width. On a screen 720 wide with a hole from x 300 to
    // 400, the left strip spans -420 to 300 and the right one 400 to 1120, so both sides are
    // covered.
    for (const Rect& strip :
         {Rect{hole.x - screenWidth, 0, screenWidth, screenHeight}, Rect{hole.right(), 0, screenWidth, screenHeight},
          Rect{hole.x, hole.top(), hole.width, screenHeight},
          Rect{hole.x, hole.y - screenHeight, hole.width, screenHeight}}) {
        add<engine::ColorLayer>(kShade, strip.size()).setPosition(strip.origin());
    }
    if (noHand) return;

    auto& hand = add<engine::Sprite>(res::HAND);
    hand.setPosition(center + size.at({0.25F, -0.75F}));
    // Two equal and opposite moves, one second in all, bring the hand back to its start, so it
    // does not drift.
    hand.run(forever(sequence(moveBy(kHandSwingSeconds, kHandSwing), moveBy(kHandSwingSeconds, -kHandSwing))));
}

}  // namespace ui
