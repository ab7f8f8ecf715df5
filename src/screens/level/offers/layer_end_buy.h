#pragma once

#include "player/level/level_offers.h"
#include "ui/popup/pop_layer.h"

namespace board {
class GameModel;
}

namespace screens {

/// When a level cannot go on: five more moves, a fresh board at Christmas, or a skip. Closing it ends the level.
class LayerEndBuy : public ui::PopLayer {
public:
    /// The level must stay for as long as the popup.
    explicit LayerEndBuy(board::GameModel& level);

protected:
    void CloseFunc() override;
    void onExit() override;

private:
    enum class Outcome { giveUp, goOn, skip };

    bool isChristmas() const;
    void addPlea(ui::Skin skin);
    void createSkipBtn();
    void createBuyBtn();
    void touchSkip();
    void touchFunc();
    void closeWith(Outcome outcome);

    board::GameModel& _level;
    player::MovesOffer _offer;
    ui::Panel* _back = nullptr;
    ui::NodeButton* _buyBtn = nullptr;
    Outcome _outcome = Outcome::giveUp;
};

}  // namespace screens
