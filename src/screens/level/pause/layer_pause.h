#pragma once

#include "ui/popup/pop_layer.h"

namespace board {
class GameModel;
}

namespace screens {

/// The menu of a level. Only a main level outside the copy challenge can be restarted from it.
class LayerPause : public ui::PopLayer {
public:
    LayerPause(const board::GameModel& level, bool isDifficult);

protected:
    void CloseFunc() override;

private:
    enum class CloseType { Resume, Restart, Quit };

    void addChoice(engine::Node& panel, float y, CloseType type);

    int _level;
    bool _isDifficult;
    CloseType _closeType = CloseType::Resume;
};

}  // namespace screens
