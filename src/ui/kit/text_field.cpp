/*
 * Builds an input field from a pill and a text box centred on it, which becomes the pill's child
 * and is what the caller gets back.
 */
#include "ui/kit/text_field.h"

#include "res/fonts.h"
#include "res/ui.h"
#include "ui/kit/placing.h"
#include "ui/kit/text.h"

namespace ui {

engine::TextBox& addTextField(engine::Node& parent, engine::Vec2 at, float width, std::size_t maxLength) {
    constexpr float kHeight = 60;
    constexpr float kPadding = 22;
    const engine::TextStyle style{.font = std::string(res::font::japanese), .size = 28, .color = ink::kDarkBrown};
    engine::Node& plate = addPill(parent, at, res::PLATE_LIGHT, {width, kHeight});
    // The padding comes off both ends: a plate 300 wide leaves 256 for the text, and `width` must
    // be more than 44.
    auto& field = placeAt(plate.add<engine::TextBox>(engine::Size{width - 2 * kPadding, kHeight}, style), {});
    field.setMaxLength(maxLength);
    return field;
}

}  // namespace ui
