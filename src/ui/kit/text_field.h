#pragma once

#include <cstddef>

#include "engine/widgets/text_box.h"

namespace ui {

/// A light plate, `width` wide, on which the player types one line of at most `maxLength` characters.
engine::TextBox& addTextField(engine::Node& parent, engine::Vec2 at, float width, std::size_t maxLength);

}  // namespace ui
