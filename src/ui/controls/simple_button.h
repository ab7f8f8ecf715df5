#pragma once

#include <memory>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "ui/callback.h"

namespace ui {

/// A touch area that does not move. It calls back when a touch that began in it ends, wherever that is.
class SimpleButton : public engine::Node {
public:
    /// An extended hit box is a fifth larger, about the centre.
    explicit SimpleButton(std::unique_ptr<engine::Node> picture = nullptr, bool extended = false);

    /// Adds the picture, in the middle, and takes its size. Without a picture, set the content size.
    void setSpriteNode(std::unique_ptr<engine::Node> picture);
    engine::Node* getSpriteNode() const { return _spriteNode.get(); }
    /// The hit box as a multiple of the button's size.
    void setExtendScale(float factor) { _extendScale = factor; }
    bool isInButton(engine::Vec2 world) const;

    void setTouchEndCallBack(Callback callback) { _touchEndFunc = std::move(callback); }
    /// At first it keeps the touches that it takes from what lies behind.
    void setSwallow(bool swallow) { _toBeSwallow = swallow; }
    /// Darkens it, or gives the normal look back.
    void setMask(bool masked);

private:
    engine::Handle<engine::Node> _spriteNode;
    Callback _touchEndFunc;
    float _extendScale;
    bool _toBeSwallow = true;
};

}  // namespace ui
