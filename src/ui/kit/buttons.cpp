/*
 * Builds buttons in two stages: a blank one gets its size, tap callback and place, then its look
 * is drawn into it as children. Restyling repeats only the second stage, so a button can change
 * its words, colour or size and keep its action. Lettering, icon, gap and margins are shares of
 * the button's height, so one look fits every size.
 */
#include "ui/kit/buttons.h"

#include <array>

#include "engine/scene/sprite.h"
#include "res/ui.h"
#include "ui/kit/icons.h"
#include "ui/kit/placing.h"

namespace ui {
namespace {

struct Paint {
    std::string_view picture;
    engine::Color edge;
};

/// In the order of ButtonColor.
constexpr std::array<Paint, 5> kPaints{{
    {res::GREENSCALE9, engine::Color::hex(0x226b12)},
    {res::ORANGESCALE9, engine::Color::hex(0x94470a)},
    {res::BLUESCALE9, engine::Color::hex(0x0f4f96)},
    {res::SCALE9RED, engine::Color::hex(0x85141d)},
    {res::PURPLESCALE9, engine::Color::hex(0x47207f)},
}};

/// All as shares of the button's height. The face lies above the middle, over the button's lip.
constexpr float kFaceRise = 0.06F;
constexpr float kTextSize = 0.42F;
constexpr float kIconSide = 0.62F;
constexpr float kGap = 0.12F;
// Both sides together: a button of 210 by 74 keeps 38.5 free and leaves 171.5 for its face.
constexpr float kMargins = 0.52F;

// The enumerator's value is the index, so a new colour needs its paint at the same position;
// without one, `at` throws std::out_of_range.
const Paint& paintOf(ButtonColor color) {
    return kPaints.at(static_cast<std::size_t>(color));
}

}  // namespace

NodeButton& addButton(engine::Node& parent, engine::Vec2 at, const ButtonLook& look, Callback onTap) {
    NodeButton& button = addBlankButton(parent, at, look.size, std::move(onTap));
    restyleButton(button, look);
    return button;
}

TextLook letteringOf(ButtonColor color, float buttonHeight) {
    return kOutlined.sized(buttonHeight * kTextSize).outlined(paintOf(color).edge);
}

// Removes every child first, including those that a screen has added by itself, which must then be
// added again.
void restyleButton(NodeButton& button, const ButtonLook& look) {
    const float height = look.size.height;
    const TextLook lettering = letteringOf(look.color, height);
    button.removeAllChildren();
    button.setContentSize(look.size);
    addPill(button, {}, paintOf(look.color).picture, look.size);

    engine::Node& face = addGroup(button, {0, height * kFaceRise});
    if (!look.icon.empty()) addPicture(face, {}, look.icon, height * kIconSide);
    if (!look.text.empty()) addText(face, {}, look.text, lettering);
    if (look.price) addIconCount(face, {}, pictureOf(look.price->type), std::to_string(look.price->count), lettering);
    // The parts all start in the middle; arrangeRow spreads them and answers the row's width, by
    // which shrinkToWidth scales the whole face.
    shrinkToWidth(face, arrangeRow(face, height * kGap), look.size.width - height * kMargins);
}

NodeButton& addIconButton(engine::Node& parent, engine::Vec2 at, std::string_view picture, Callback onTap,
                          std::optional<float> side) {
    NodeButton& button = addBlankButton(parent, at, {}, std::move(onTap));
    // Made as a child only to have addPicture load and size it; detach then takes it out, so that
    // the button can own it as its sprite.
    engine::Sprite& icon = side ? addPicture(button, {}, picture, *side) : addPicture(button, {}, picture);
    button.setSpriteNode(icon.detach());
    return button;
}

NodeButton& addBlankButton(engine::Node& parent, engine::Vec2 at, engine::Size size, Callback onTap) {
    auto& button = parent.add<NodeButton>();
    button.setContentSize(size);
    button.setTouchEndCallBack(std::move(onTap));
    return placeAt(button, at);
}

}  // namespace ui
