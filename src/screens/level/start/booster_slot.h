#pragma once

#include <string_view>

#include "player/level/level_start.h"
#include "ui/controls/node_button.h"
#include "ui/kit/panel.h"

namespace screens {

/// One booster of the start popup: a bubble with its price, or a padlock with the level that opens it.
class BoosterSlot : public ui::NodeButton {
public:
    BoosterSlot(const player::StartSlot& slot, bool isOpen, std::string_view lockText, ui::Skin skin);

    const player::StartSlot& slot() const { return _slot; }
    /// Bumps the tick in, or shrinks it away.
    void setChosen(bool chosen);
    void wobble();

private:
    player::StartSlot _slot;
    engine::Node* _picture;
    engine::Node* _tick;
    bool _isChosen = false;
};

/// As the start popup and the help show it: the extra moves taken before a level are three.
std::string_view boosterPicture(core::ToolType booster);

}  // namespace screens
