/*
 * Turns a touch into one callback. The claim handler settles at the start of a touch whether the
 * button takes it, and the tap handler runs the stored callback when that touch ends.
 */
#include "ui/controls/simple_button.h"

#include "engine/events/events.h"
#include "ui/controls/button_picture.h"
#include "ui/services.h"

namespace ui {

SimpleButton::SimpleButton(std::unique_ptr<engine::Node> picture, bool extended)
    : _extendScale(extended ? kExtendedHitBox : 1) {
    setAnchor(engine::anchor::kCenter);
    setCascadeOpacity(true);
    setCascadeColor(true);
    if (picture) setSpriteNode(std::move(picture));

    const auto claim = [this](const engine::Touch& touch) {
        // Read only as the touch begins, so a gate that closes later does not undo the claim.
        if (!services().gates.staticCommonControlOpen || !isInButton(touch.location)) return engine::Claim::ignore;
        return _toBeSwallow ? engine::Claim::swallow : engine::Claim::share;
    };
    const auto tap = [this](const engine::Touch&) {
        // A copy, because the callback may set another.
        if (const Callback callback = _touchEndFunc; callback && services().gates.touchEnabled) callback();
    };
    keep(engine::events().onTouch(*this, {.began = claim, .ended = tap}));
}

void SimpleButton::setSpriteNode(std::unique_ptr<engine::Node> picture) {
    _spriteNode = adoptPicture(*this, std::move(picture));
}

bool SimpleButton::isInButton(engine::Vec2 world) const {
    // Worked out in the button's own coordinates: at 100 by 50 with a factor of 1.2, it spans -10
    // to 110 and -5 to 55.
    return engine::Rect::around(contentSize().center(), contentSize() * _extendScale).contains(toLocal(world));
}

void SimpleButton::setMask(bool masked) {
    services().shaderManager.setChildNodeGLProgram(*this, masked ? ShaderKey::ButtonClickedGrey : ShaderKey::normal);
}

}  // namespace ui
