#pragma once

#include "ui/popup/pop_layer.h"

namespace board {
class GameModel;
}

namespace screens {

/// Asks before a level is given up for the map, or for the screen of the event that it came from.
class LayerSureQuit : public ui::PopLayer {
public:
    LayerSureQuit(const board::GameModel& level, bool isDifficult);

protected:
    void CloseFunc() override;

private:
    bool _isQuit = false;
};

}  // namespace screens
