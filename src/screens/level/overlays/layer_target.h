#pragma once

#include <vector>

#include "board/level_result.h"
#include "ui/popup/pop_layer.h"

namespace board {
class GameModel;
}

namespace screens {

/// Shows what a level asks for, for 3 s or until the screen is touched. The level begins when it has left.
class LayerTarget : public ui::PopLayer {
public:
    LayerTarget(const board::GameModel& level, const std::vector<board::TargetCounter>& targets);

    bool onKeyBackClicked() override { return true; }

protected:
    void CloseFunc() override;

private:
    void addTargets(const std::vector<board::TargetCounter>& targets, ui::Skin skin);
    void addChristmasCard();
};

}  // namespace screens
