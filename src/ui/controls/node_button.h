#pragma once

#include <memory>
#include <optional>

#include "engine/events/touch.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "ui/callback.h"
#include "ui/looks/shader_manager.h"

namespace ui {

/// The common button: a picture that breathes while idle, is squashed while pressed, and calls back 0.2 s after the
/// finger has lifted inside it. Only one is pressed at a time. It takes touches even while hidden.
class NodeButton : public engine::Node {
public:
    /// An extended hit box reaches a fifth further to the right and upwards.
    explicit NodeButton(std::unique_ptr<engine::Node> picture = nullptr, bool extended = false);

    /// Adds the picture, in the middle, and takes its size.
    void setSpriteNode(std::unique_ptr<engine::Node> picture);
    engine::Node* getSpriteNode() const { return _spriteNode.get(); }
    void setButtonExtended(bool extended) { _extendButton = extended; }
    virtual bool isInButton(engine::Vec2 world) const;

    void setTouchEndCallBack(Callback callback) { _touchEndFunc = std::move(callback); }
    /// Whether the touches that it takes are kept from what lies behind; at first they are not.
    void setSwallow(bool swallow) { _swallow = swallow; }
    void setClickSoundEnable(bool enabled) { _clickSound = enabled; }
    /// The look while pressed; none leaves the look alone.
    void setClickedShader(std::optional<ShaderKey> key) { _shaderKey = key; }

    /// Whether presses are accepted.
    void setTouchEffectEnabled(bool enabled) { _enableTouchEffect = enabled; }
    /// Grey and deaf, and back again.
    void disable() { setGrey(true); }
    void enable() { setGrey(false); }
    /// Hidden and deaf; it comes back with a bounce.
    void setButtonDisabled(bool disabled);
    /// Makes it step back a little, or forward again.
    void setMask(bool masked);

    /// The scale that the button rests at, about which it breathes and bumps. Stops the breathing.
    /// Hides `Node::setScale`, with which the button's own animations go on working.
    void setScale(float scale);
    float getScale() const { return _restingScale; }
    /// Starts the breathing, about the resting scale unless given another, if it is allowed and not running.
    void FuncScale(std::optional<float> base = {});
    void stopFuncScale();
    bool isScaling() const;
    void setFuncScaleEnabled(bool enabled);

    /// Bumps, calls back and breathes.
    void runBump(Callback callback = {}, float delay = 0);
    /// Grows from nothing with a bump.
    void popIn(float delay);
    /// Shrinks to nothing and calls back.
    void closeBtn(Callback callback = {}, float delay = 0);

protected:
    /// Answers whether the button takes the touch.
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch& touch);
    void onExit() override;

private:
    void setClicked(bool clicked);
    void settleAt(float scale);
    void setGrey(bool grey);
    void finishRelease();

    engine::Handle<engine::Node> _spriteNode;
    Callback _touchEndFunc;
    std::optional<ShaderKey> _shaderKey = ShaderKey::ButtonClickedGrey;
    float _restingScale = 1;
    bool _extendButton;
    bool _enableTouchEffect = true;
    bool _enableFuncScale = true;
    bool _clickSound = true;
    bool _swallow = false;
    bool _isClicked = false;
    bool _isGrey = false;
};

}  // namespace ui
