#pragma once

#include <string>

#include "frame/ui/base_layer.h"
#include "player/friends/card.h"
#include "ui/hub/roles.h"

namespace engine {
class TableView;
}
namespace ui {
class NodeButton;
}

namespace screens {

/// "1,002,003".
std::string convertScore(int score);

/// The strip under the start and result popups: the best scores of the player and the friends on that popup's level,
/// and a button that logs in to Facebook or, once logged in, reaches out to friends. Its popup moves and removes it.
class LeaderBoard : public frame::BaseLayer, public ui::ScoreStrip {
public:
    explicit LeaderBoard(bool isDifficult);

    void refreshBoard() override;
    void stopRefresh() override { _withRefresh = false; }

protected:
    void onExit() override;

private:
    void fillCell(engine::Node& cell, int index);
    void dressButton();
    void onButton() const;
    void onLoginChanged();

    /// The strip has the logged-in look. It never goes back.
    bool _state;
    /// A login has happened here, which may have brought other progress, so the map must be redrawn.
    bool _withRefresh = false;
    int _level = 0;
    player::Cards _dataSource;
    engine::TableView* _list = nullptr;
    engine::Node* _emptyText = nullptr;
    ui::NodeButton* _button = nullptr;
};

}  // namespace screens
