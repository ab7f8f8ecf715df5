#pragma once

#include "screens/social/friends/selection.h"
#include "ui/popup/pop_layer.h"

namespace engine {
class TableView;
}
namespace ui {
class NodeButton;
}

namespace screens {

/// The friends and the player, ranked by stars as they stand when it opens. It leads to adding friends, and has a mode
/// in which friends are ticked and removed.
class LayerAddfriend : public ui::PopLayer {
public:
    LayerAddfriend();

private:
    void fillRow(engine::NineSlice& row, int index);
    void setRemoveMode(bool isRemoving);
    void showSelection();
    void removeTicked();

    Selection _entries;
    bool _isRemoving = false;
    engine::TableView* _list = nullptr;
    /// Adds friends, or removes the ticked ones.
    ui::NodeButton* _action = nullptr;
    ui::NodeButton* _modeSwitch = nullptr;
};

}  // namespace screens
