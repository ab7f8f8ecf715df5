/*
 * Runs a popup from opening to removal. The constructor lays the mask behind the content and
 * swallows touches, and onEnter() plays the opening. closePopup() then leads to finishClose(), at
 * once or by way of the closing animation.
 */
#include "frame/generic/base_popup_layer.h"

#include "engine/actions/actions.h"
#include "engine/events/events.h"
#include "frame/layout/layout_util.h"

namespace frame {
namespace {

using namespace engine::act;

constexpr std::uint8_t kMaskOpacity = 100;
/// Large enough to cover the screen while the popup is still small.
constexpr float kMaskScreens = 10;
constexpr float kMaskFadeSeconds = 0.2F;
// The mask shrinks with the popup: ten screens at this scale still span three.
constexpr float kOpeningScale = 0.3F;
constexpr float kOpeningSeconds = 0.3F;
constexpr float kClosingScale = 1.1F;
constexpr float kClosingStepSeconds = 0.1F;

}  // namespace

BasePopupLayer::BasePopupLayer(bool animated)
    : _mask(addAt<engine::ColorLayer>(-1, engine::kBlack.withAlpha(kMaskOpacity), contentSize() * kMaskScreens)),
      _isAnimated(animated) {
    layoutParentCenter(_mask);
    keep(engine::events().onTouch(*this, {.began = [](const engine::Touch&) { return engine::Claim::swallow; }}));
}

void BasePopupLayer::onEnter() {
    BaseLayer::onEnter();
    if (!_isAnimated) return;
    setScale(kOpeningScale);
    run(easeBackOut(scaleTo(kOpeningSeconds, 1)));
    _mask.setOpacity(0);
    _mask.run(fadeTo(kMaskFadeSeconds, kMaskOpacity));
}

bool BasePopupLayer::onKeyBackClicked() {
    closePopup();
    return true;
}

void BasePopupLayer::closePopup() {
    if (std::exchange(_isClosing, true)) return;
    // Without animation, or with the mask hidden, there is nothing to play.
    _isAnimated&& _mask.isVisible() ? playClose() : finishClose();
}

void BasePopupLayer::playClose() {
    for (engine::Node* child : children()) {
        child->stopAllActions();
        // Only the mask stays to be seen while the popup closes.
        child->setVisible(child == &_mask);
    }
    run(sequence(fadeOut(kClosingStepSeconds), easeBackInOut(scaleTo(kClosingStepSeconds, kClosingScale))));
    // The mask's fade lasts 0.2 seconds, as long as the two steps above together; keep them equal,
    // since its end removes the popup.
    _mask.run(sequence(fadeOut(kMaskFadeSeconds), call([this] { finishClose(); })));
}

void BasePopupLayer::finishClose() {
    if (_closeHandler) _closeHandler();
    // Comes last, as removal may destroy this object.
    removeFromParent();
}

}  // namespace frame
