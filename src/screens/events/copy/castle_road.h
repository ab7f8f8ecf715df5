#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "player/events/copy_info.h"
#include "ui/callback.h"

namespace ui {
class NodeButton;
}

namespace screens {

class LevelSprite;

/// The three steps of the copy challenge, the crown at their end and the player's avatar, placed to fit the road of
/// the backdrop. Put it on the backdrop's middle. A step past the last is the crown.
class CastleRoad : public engine::Node {
public:
    CastleRoad();

    /// Skins the buttons for a player at that step, and puts the avatar there.
    void showStep(int step);
    /// The same, but with the step still locked and the avatar one step back.
    void showBefore(int step);
    /// From there the avatar walks on, and the step unlocks or the crown lights up.
    void walkTo(int step, ui::Callback onArrived);

    /// A shining, breathing crown asks to be tapped.
    void setCrownLit(bool isLit);

    /// What lies at a place on the screen.
    std::optional<int> stepAt(engine::Vec2 world) const;
    bool isCrownAt(engine::Vec2 world) const;

private:
    LevelSprite& button(int step) const;

    std::array<LevelSprite*, player::CopyInfo::kSteps> _steps{};
    engine::Node* _shine = nullptr;
    ui::NodeButton* _crown = nullptr;
    engine::Node* _castle = nullptr;
    engine::Node* _avatar = nullptr;
};

}  // namespace screens
