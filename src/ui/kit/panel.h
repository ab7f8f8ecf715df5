#pragma once

#include <string_view>

#include "engine/scene/nine_slice.h"
#include "ui/callback.h"
#include "ui/kit/text.h"

namespace ui {

class NodeButton;

/// Hard levels are purple.
enum class Skin { normal, hard };
constexpr Skin skinOf(bool isDifficult) {
    return isDifficult ? Skin::hard : Skin::normal;
}
constexpr TextLook headingOf(Skin skin) {
    return kHeading.colored(skin == Skin::hard ? ink::kPurple : ink::kTeal);
}

struct PanelLook {
    Skin skin = Skin::normal;
    bool closeButton = true;
    /// Crowns a panel of the hard skin with the word for it.
    bool hardMark = false;
};

/// A cream board in a wooden rim, with its title on a ribbon across the top edge; without a title there is no ribbon.
class Panel : public engine::NineSlice {
public:
    /// How far the rim reaches in, and the ribbon down.
    static constexpr float kRim = 26;
    static constexpr float kTitleDepth = 62;

    Panel(engine::Size size, std::string_view title, const PanelLook& look = {});

    /// The upper and lower end of the free room, measured from the middle like every `at`.
    float top() const { return height() / 2 - kTitleDepth; }
    float bottom() const { return kRim - height() / 2; }

    /// What the close button does.
    void onClose(Callback callback);
    /// Null when the look has none.
    NodeButton* closeButton() const { return _closeButton; }

private:
    void addRibbon(std::string_view title, const PanelLook& look);

    NodeButton* _closeButton = nullptr;
};

/// A hollow in a panel, which holds a group of things or a list.
engine::NineSlice& addInset(engine::Node& parent, engine::Vec2 at, engine::Size size, Skin skin = Skin::normal);
/// A raised card, as for one row of a list.
engine::NineSlice& addCard(engine::Node& parent, engine::Vec2 at, engine::Size size, Skin skin = Skin::normal);

}  // namespace ui
