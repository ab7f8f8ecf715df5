#pragma once

#include <optional>

#include "engine/scene/sprite.h"
#include "player/events/team.h"

namespace screens {

class ProBarSprite;

/// The two teams' bottles face to face.
class ContestArena : public engine::Sprite {
public:
    /// The stand between the bottles, for the prize.
    static constexpr engine::Vec2 kPrizePlace{0, -104};

    ContestArena();

    /// The bottles rise to these totals, faster and faster.
    void fillTo(player::TeamTotals totals);
    /// Crowns the winner's bottle.
    void addWinInfo(player::Team winner);

protected:
    void update(float seconds) override;

private:
    ProBarSprite& createTeam(player::Team team);

    ProBarSprite& _cats;
    ProBarSprite& _dogs;
    player::TeamTotals _totals;
    /// Absent while the bottles rest.
    std::optional<double> _fillSeconds;
    engine::Node* _winMark = nullptr;
};

}  // namespace screens
