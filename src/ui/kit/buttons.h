#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/store/reward.h"
#include "ui/controls/node_button.h"
#include "ui/kit/text.h"

namespace ui {

/// Green is the main action and orange buys; blue is any other choice, and red gives something up.
enum class ButtonColor { green, orange, blue, red, purple };

inline constexpr engine::Size kLargeButton{290, 84};
inline constexpr engine::Size kMediumButton{210, 74};
inline constexpr engine::Size kSmallButton{140, 56};

/// Icon, text and price stand side by side, and shrink together to fit.
struct ButtonLook {
    std::string text{};
    ButtonColor color = ButtonColor::green;
    engine::Size size = kMediumButton;
    std::string_view icon{};
    std::optional<player::Goods> price{};
};

NodeButton& addButton(engine::Node& parent, engine::Vec2 at, const ButtonLook& look, Callback onTap);
/// The lettering of such a button, for words that a screen puts on it by itself.
TextLook letteringOf(ButtonColor color, float buttonHeight);
/// Changes a button that addButton made.
void restyleButton(NodeButton& button, const ButtonLook& look);

/// A button that is just a picture, such as `res::HELP`; `side` scales it.
NodeButton& addIconButton(engine::Node& parent, engine::Vec2 at, std::string_view picture, Callback onTap,
                          std::optional<float> side = {});
/// A button to build a picture of one's own in.
NodeButton& addBlankButton(engine::Node& parent, engine::Vec2 at, engine::Size size, Callback onTap);

}  // namespace ui
