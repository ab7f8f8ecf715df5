/*
 * Turns touches into presses of a button and animates its scale. A touch that is taken closes a
 * gate shared through the services, which makes other buttons of this kind refuse touches. Lifting
 * the finger inside springs the button back, and a delayed step then opens the gate and calls
 * back; a cancelled touch or leaving the scene opens it as well. Breathing and squashing drive the
 * same scale, so each runs under its own tag and is stopped before another takes over.
 */
#include "ui/controls/node_button.h"

#include "engine/actions/actions.h"
#include "engine/events/events.h"
#include "ui/controls/button_picture.h"
#include "ui/motion/action_model.h"
#include "ui/services.h"

namespace ui {
namespace {

using namespace engine::act;

constexpr int kBreathingTag = 100;
constexpr int kSquashTag = 200;
constexpr float kBreath = 1.02F;
constexpr float kBreathSeconds = 1;
constexpr float kPressedScale = 0.9F;
constexpr float kSquashSeconds = 0.2F;
constexpr float kMaskedOpacity = 204;

void setGateOpen(bool open) {
    services().gates.staticCommonControlOpen = open;
}

}  // namespace

NodeButton::NodeButton(std::unique_ptr<engine::Node> picture, bool extended) : _extendButton(extended) {
    setAnchor(engine::anchor::kCenter);
    setCascadeOpacity(true);
    setCascadeColor(true);
    if (picture) setSpriteNode(std::move(picture));
    FuncScale();

    const auto claim = [this](const engine::Touch& touch) {
        if (!onTouchBegan(touch)) return engine::Claim::ignore;
        return _swallow ? engine::Claim::swallow : engine::Claim::share;
    };
    keep(engine::events().onTouch(*this,
                                  {.began = claim,
                                   .moved = [this](const engine::Touch& touch) { onTouchMoved(touch); },
                                   .ended = [this](const engine::Touch& touch) { onTouchEnded(touch); },
                                   .cancelled = [this](const engine::Touch& touch) { onTouchCancelled(touch); }}));
}

void NodeButton::setSpriteNode(std::unique_ptr<engine::Node> picture) {
    _spriteNode = adoptPicture(*this, std::move(picture));
}

bool NodeButton::isInButton(engine::Vec2 world) const {
    return engine::Rect::of(contentSize() * (_extendButton ? kExtendedHitBox : 1)).contains(toLocal(world));
}

bool NodeButton::onTouchBegan(const engine::Touch& touch) {
    if (!services().gates.staticCommonControlOpen || !_enableTouchEffect || !isInButton(touch.location)) return false;
    setClicked(true);
    if (_clickSound) services().audioManager.playAudioByKey(core::AudioType::CLICK);
    setGateOpen(false);
    return true;
}

void NodeButton::onTouchMoved(const engine::Touch& touch) {
    // Acts only when the finger crosses the edge of the hit box. Sliding out releases the look
    // while the gate stays closed, and sliding back in presses it again.
    if (_enableTouchEffect && isInButton(touch.location) != _isClicked) setClicked(!_isClicked);
}

void NodeButton::onTouchEnded(const engine::Touch& touch) {
    // The qualified call stays in this class, so a finger lifted outside does not reach a
    // subclass's own onTouchCancelled.
    if (!_enableTouchEffect || !_isClicked) return NodeButton::onTouchCancelled(touch);
    setClicked(false);
    // The gate stays closed during this delay, so no second press can start before the callback.
    // The action runs without the squash tag, since settleAt stops what carries that tag.
    run(after(kSquashSeconds, [this] { finishRelease(); }));
}

void NodeButton::onTouchCancelled(const engine::Touch&) {
    if (_isClicked) setClicked(false);
    setGateOpen(true);
}

void NodeButton::finishRelease() {
    // Opened before the callback and whether or not there is one, so that a missing callback or a
    // closed tap gate does not leave the buttons deaf.
    setGateOpen(true);
    // A copy, because the callback may set another.
    if (const Callback callback = _touchEndFunc; callback && services().gates.touchEnabled) callback();
}

void NodeButton::onExit() {
    // A button that leaves in the middle of a press would otherwise keep the gate closed for the
    // others.
    setGateOpen(true);
}

void NodeButton::setClicked(bool clicked) {
    _isClicked = clicked;
    // A grey button keeps its grey shader, which the pressed or normal look would replace.
    if (_shaderKey && !_isGrey)
        services().shaderManager.setChildNodeGLProgram(*this, clicked ? *_shaderKey : ShaderKey::normal);
    // The press is relative to the resting scale: a button resting at 0.8 goes to 0.72 and back to
    // 0.8.
    settleAt(_restingScale * (clicked ? kPressedScale : 1));
}

void NodeButton::settleAt(float scale) {
    // The breathing has to stop first, because FuncScale does nothing while it runs and would not
    // start again about the new scale.
    stopFuncScale();
    stopAction(kSquashTag);
    run(sequence(scaleTo(kSquashSeconds, scale), call([this, scale] { FuncScale(scale); })), kSquashTag);
}

void NodeButton::setGrey(bool grey) {
    _isGrey = grey;
    _enableTouchEffect = !grey;
    services().shaderManager.setChildNodeGLProgram(*this, grey ? ShaderKey::ButtonGray : ShaderKey::normal);
}

void NodeButton::setButtonDisabled(bool disabled) {
    _enableTouchEffect = !disabled;
    // Only a button that was hidden bounces in; enabling a visible one leaves its scale alone.
    if (!disabled && !isVisible()) {
        // The base class's setScale leaves the resting scale as it was, and the bounce needs that
        // as its goal.
        Node::setScale(0);
        run(actionModel::getScaleSteps({{0.2F, 1.2F}, {0.15F, 0.9F}, {0.1F, 1.1F}, {0.1F, 1}}, _restingScale));
    }
    setVisible(!disabled);
}

void NodeButton::setMask(bool masked) {
    setOpacity(masked ? kMaskedOpacity : engine::kOpaque);
    if (!masked) return settleAt(_restingScale);
    stopFuncScale();
    stopAction(kSquashTag);
    // The resting scale itself is not changed. The masked button breathes about 0.9 of it, and
    // unmasking finds the full value again.
    run(sequence(actionModel::getScaleSteps({{0.15F, 0.85F}, {0.1F, 0.93F}, {0.1F, kPressedScale}}, _restingScale),
                 call([this] { FuncScale(kPressedScale * _restingScale); })),
        kSquashTag);
}

void NodeButton::setScale(float scale) {
    Node::setScale(scale);
    _restingScale = scale;
    stopFuncScale();
}

void NodeButton::FuncScale(std::optional<float> base) {
    if (!_enableFuncScale || isScaling()) return;
    // Width and height swing against each other: at a base of 1 the button is 1.02 wide and about
    // 0.98 high, and a second later the reverse.
    const float wide = base.value_or(_restingScale) * kBreath;
    const float narrow = base.value_or(_restingScale) / kBreath;
    run(forever(sequence(scaleTo(kBreathSeconds, wide, narrow), scaleTo(kBreathSeconds, narrow, wide))), kBreathingTag);
}

void NodeButton::stopFuncScale() {
    stopAction(kBreathingTag);
}

bool NodeButton::isScaling() const {
    return hasAction(kBreathingTag);
}

void NodeButton::setFuncScaleEnabled(bool enabled) {
    _enableFuncScale = enabled;
    enabled ? FuncScale() : stopFuncScale();
}

void NodeButton::runBump(Callback callback, float delay) {
    run(sequence(actionModel::getBumpAction(std::move(callback), delay, _restingScale), call([this] { FuncScale(); })));
}

void NodeButton::popIn(float delay) {
    stopFuncScale();
    Node::setScale(0);
    runBump({}, delay);
}

void NodeButton::closeBtn(Callback callback, float delay) {
    stopFuncScale();
    // No breathing follows, unlike after a bump, as it would scale the closed button up again.
    run(actionModel::closeScaleAction(std::move(callback), delay, _restingScale));
}

}  // namespace ui
