#pragma once

#include "screens/map/hud/icon_kinds.h"
#include "ui/controls/node_button.h"

namespace ui {
class CircleSprite;
class MyLabel;
class ProgressBar;
}  // namespace ui

namespace screens {

/// A button over the map: it lights up when pressed, and keeps its touches from the page.
void styleHudButton(ui::NodeButton& button);

/// One icon of the map's display, with whichever of count bubble, halo, countdown and star bar its kind has.
/// When its countdown runs out it asks for the icons to be laid out again, which removes it.
class MainFrameIcon : public ui::NodeButton {
public:
    explicit MainFrameIcon(const IconRules& rules);

protected:
    void update(float seconds) override;

private:
    void refresh();
    void setRemainTime(core::Seconds remaining);
    void resetStar();

    const IconRules& _rules;
    engine::Node* _halo = nullptr;
    ui::CircleSprite* _bubble = nullptr;
    ui::MyLabel* _remainLabel = nullptr;
    ui::ProgressBar* _starBar = nullptr;
    bool _hasExpired = false;
};

}  // namespace screens
