#pragma once

#include <vector>

#include "engine/events/touch.h"
#include "engine/scene/handle.h"
#include "player/meta/bag.h"
#include "ui/popup/pop_layer.h"

namespace ui {
class ScrollBar;
}

namespace screens {

/// What the player holds, as far as it fits into five rows of four cells. A tap on a cell tells what is in it.
class LayerBag : public ui::PopLayer {
public:
    LayerBag();

protected:
    void update(float seconds) override;

private:
    void addCells();
    void listenToTouches();
    void onTouchEnded(const engine::Touch& touch);
    void refreshBag();
    void showDescrip(std::size_t index);
    void removeDes();
    void use(core::ToolType bag);

    ui::Panel& _panel;
    ui::ScrollBar& _scroll;
    /// Row by row. The first of them show `_entries`.
    std::vector<engine::Node*> _cells;
    std::vector<player::BagEntry> _entries;
    engine::Handle<engine::Node> _desBack;
    bool _isDrag = false;
};

}  // namespace screens
