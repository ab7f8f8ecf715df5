#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace ui {

/// How much larger than its button an extended hit box is.
inline constexpr float kExtendedHitBox = 1.2F;

/// Gives a button the size of its picture, and puts the picture in the middle of it.
inline engine::Node& adoptPicture(engine::Node& button, std::unique_ptr<engine::Node> picture) {
    button.setContentSize(picture->boundingBox().size());
    picture->setIgnoresAnchor(false);
    picture->setAnchor(engine::anchor::kCenter);
    picture->setPosition(button.contentSize().center());
    return button.addChild(std::move(picture));
}

}  // namespace ui
