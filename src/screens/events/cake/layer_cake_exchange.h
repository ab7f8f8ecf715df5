#pragma once

#include <array>

#include "player/events/cake_info.h"
#include "ui/popup/pop_layer.h"

namespace ui {
class CircleSprite;
class NodeButton;
}  // namespace ui

namespace screens {

/// Turns the pieces that levels have collected into materials, one batch a tap. The event popup beneath counts
/// again when this closes.
class LayerCakeExchange : public ui::PopLayer {
public:
    LayerCakeExchange();

protected:
    void CloseFunc() override;

private:
    struct Row {
        ui::NodeButton* button = nullptr;
        ui::CircleSprite* badge = nullptr;
    };

    void addRow(ui::Panel& panel, int slot);
    void exchange(int slot);
    void showRow(int slot);

    player::CakeInfo& _record;
    std::array<Row, player::CakeInfo::kSlots> _rows{};
};

}  // namespace screens
