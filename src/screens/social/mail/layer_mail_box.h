#pragma once

#include "player/friends/request_manager.h"
#include "ui/popup/pop_layer.h"

namespace engine {
class TableView;
}

namespace screens {

/// The inbox as it is when this opens, to be answered row by row or all at once. It closes after the last answer.
class LayerMailBox : public ui::PopLayer {
public:
    LayerMailBox();

protected:
    void onExit() override;

private:
    void fillRow(engine::Node& row, int index);
    /// A life that the bag has no room for stays, and the player is told why.
    void accept(int index);
    /// Takes the entry off the list.
    player::FriendRequest takeRequest(int index);
    void dealAcceptAll();
    void showEmpty();

    player::FriendRequests _requests;
    engine::Node& _content;
    engine::TableView* _list = nullptr;
};

}  // namespace screens
