#include "ui/widgets/circle_sprite.h"

#include "res/ui.h"
#include "ui/kit/text.h"

namespace ui {
namespace {

constexpr TextLook kCountLook = kOutlined.sized(19).outlined(engine::Color::hex(0x85141d)).fitting(28);

}  // namespace

CircleSprite::CircleSprite(int count) : Sprite(res::TOOLNUMFREEBACK), _label(addText(*this, {0, 1}, "", kCountLook)) {
    setCascadeOpacity(true);
    setInfoNum(count);
}

void CircleSprite::setInfoNum(int count) {
    _label.setText(std::to_string(count));
    setVisible(count != 0);
}

}  // namespace ui
