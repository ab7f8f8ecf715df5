/*
 * Shows a count in a bubble, deriving text, size and visibility from the same number at each
 * change.
 */
#include "ui/widgets/circle_sprite.h"

#include "res/ui.h"
#include "ui/kit/text.h"

namespace ui {
namespace {

constexpr TextLook kCountLook = kOutlined.sized(19).outlined(engine::Color::hex(0x85141d)).fitting(28);
/// Counts above ten sit a little smaller in the bubble.
constexpr int kLargestFullSizeCount = 10;
constexpr float kLargeCountScale = 0.9F;

}  // namespace

CircleSprite::CircleSprite(int count) : Sprite(res::TOOLNUMFREEBACK), _label(addText(*this, {0, 1}, "", kCountLook)) {
    setCascadeOpacity(true);
    setInfoNum(count);
}

void CircleSprite::setInfoNum(int count) {
    _label.setText(std::to_string(count));
    // A count of 10 keeps the full size, while 11 is drawn at 0.9.
    _label.setScale(count > kLargestFullSizeCount ? kLargeCountScale : 1);
    // Exactly 0 hides the bubble; a negative count would show.
    setVisible(count != 0);
}

}  // namespace ui
