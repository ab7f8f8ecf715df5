#pragma once

#include "screens/social/friends/friend_picker.h"
#include "ui/hub/screen_arguments.h"

namespace engine {
class TableView;
}

namespace screens {

/// Asks the ticked friends, at first all of them, for a life. Without friends it leads to finding some.
class LayerSendAskLives : public FriendPicker {
public:
    /// `kind` chooses only the title and the tag.
    explicit LayerSendAskLives(ui::LivesRequest kind);

private:
    void addNoFriends();
    void fillRow(engine::Node& row, int index);
    void drawTiles() override;
    void send(const player::GameIds& ids) override;

    engine::TableView* _list = nullptr;
};

}  // namespace screens
