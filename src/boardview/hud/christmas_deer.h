#pragma once

#include "boardview/vocabulary.h"

namespace board {
class GameModel;
}

namespace boardview {

struct BoardLayers;

/// The big deer above a Christmas board, who keeps over the deer that is nearest to running off.
class ChristmasDeer : public Node {
public:
    ChristmasDeer(const board::GameModel& model, const BoardLayers& layers);

    /// He gallops off the right edge of the screen, and comes back if the level goes on.
    void playDeerOver();

protected:
    void update(float seconds) override;

private:
    void face(bool right);

    const board::GameModel& _model;
    const BoardLayers& _layers;
    bool _isDeerOver = false;
};

}  // namespace boardview
