#pragma once

#include "core/lifetime.h"
#include "screens/social/friends/friend_picker.h"

namespace screens {

/// Suggests strangers, and applies to be a friend of those whom the player ticks.
class LayerAdd : public FriendPicker {
public:
    LayerAdd();

private:
    enum class State { idle, loading, failed };

    void refresh();
    void show(State state, player::Cards strangers);
    void drawTiles() override;
    engine::Node& addTile(int position);
    void addStrangerTile(int index);
    void addRefreshTile();
    void send(const player::GameIds& ids) override;

    engine::Node& _grid;
    State _state = State::idle;
    bool _hasMore = false;
    core::Lifetime _lifetime;
};

}  // namespace screens
