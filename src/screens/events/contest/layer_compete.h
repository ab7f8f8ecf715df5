#pragma once

#include "player/events/team.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// The choice between the cats and the dogs. It closes only by its OK button, and leads on to the contest.
class LayerCompete : public ui::PopLayer {
public:
    LayerCompete();

    bool onKeyBackClicked() override { return true; }

protected:
    void CloseFunc() override;

private:
    void createTeam(engine::Node& panel, player::Team team);
    void setChoosedTick(player::Team team);

    player::Team _team = player::Team::none;
    /// The outline and tick, which move to the chosen card.
    engine::Node* _mark = nullptr;
};

}  // namespace screens
