#pragma once

#include <functional>
#include <map>

#include "board/listeners/hud_listener.h"
#include "boardview/vocabulary.h"
#include "engine/scene/nine_slice.h"

namespace board {
class GameModel;
}

namespace boardview {

class MyProgressBar;
class TargetSprite;

/// The moves left, the score and its ring, the level's number, the targets and the pause button.
class TopBar : public engine::NineSlice {
public:
    TopBar(const board::GameModel& model, std::function<void()> onPause);

    void showMoves(int moves, board::MoveChange change);
    /// The stars that circle the moves during the bonus rush.
    void showBonusTime(bool running);
    void showScore(int score);

    /// On the screen.
    Vec2 getMoveCountPos() const;
    /// Null for a kind that is no target.
    TargetSprite* getTarget(Obs type) const;

private:
    void initMoves(int moves);
    void initScore(const board::GameModel& model);
    void initLevelNumber(const board::GameModel& model);
    void initTarget(const board::GameModel& model);
    /// `point` is measured from the top left corner, downwards.
    Vec2 fromTop(Vec2 point) const { return {point.x, height() - point.y}; }

    engine::AtlasLabel* _moveCountLabel = nullptr;
    engine::AtlasLabel* _totalScoreCountLabel = nullptr;
    MyProgressBar* _progressBar = nullptr;
    Handle<Node> _moveBackAnimation;
    std::map<Obs, TargetSprite*> _targets;
};

}  // namespace boardview
