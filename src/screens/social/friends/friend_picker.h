#pragma once

#include "screens/social/friends/selection.h"
#include "ui/popup/pop_layer.h"

namespace ui {
class NodeButton;
}

namespace screens {

/// A popup in which the player ticks other players, one by one or all at once, and sends them something.
class FriendPicker : public ui::PopLayer {
protected:
    /// Where on the panel the players go, and the room that they have.
    static constexpr engine::Vec2 kListPlace{0, 66};
    static constexpr engine::Size kListSize{496, 450};
    /// The height of the row of buttons.
    static constexpr float kButtonsY = -284;

    FriendPicker(frame::LayerTag tag, std::string_view title);

    ui::Panel& panel() const { return _panel; }
    const Selection& selection() const { return _selection; }

    /// Adds the select-all box and Send. A Send that `needsTick` is grey while nobody is ticked.
    void addControls(float sendX, bool needsTick);
    /// Shows these players in place of those before. Needs the controls.
    void offer(player::Cards cards, bool isTicked);
    /// Makes the tile that of the player at `index`, with a tick box.
    void bindTile(engine::Node& tile, engine::Vec2 boxAt, int index);

    /// Builds the tiles anew, after every change of the selection.
    virtual void drawTiles() = 0;
    virtual void send(const player::GameIds& ids) = 0;

private:
    void checkSelected();

    ui::Panel& _panel;
    engine::Node& _selectAll;
    ui::NodeButton* _send = nullptr;
    bool _sendNeedsTick = true;
    Selection _selection;
};

}  // namespace screens
