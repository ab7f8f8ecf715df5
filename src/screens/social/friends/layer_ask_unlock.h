#pragma once

#include "screens/social/friends/friend_picker.h"

namespace engine {
class TableView;
}

namespace screens {

/// Asks friends for help with the page gate. It offers those who have not helped yet, all of them ticked.
class LayerAskUnlock : public FriendPicker {
public:
    LayerAskUnlock();

private:
    void fillRow(engine::Node& row, int rowIndex);
    void drawTiles() override;
    void send(const player::GameIds& ids) override;

    engine::TableView* _grid = nullptr;
};

}  // namespace screens
