#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "screens/level/guide/lesson.h"

namespace board {
class GuideGameModel;
struct LevelConfig;
}  // namespace board
namespace boardview {
class LogicLayer;
}

namespace screens {

/// A small real board on which a hand plays a lesson's move over and over. It has the size of the board.
class DemoBoard : public engine::Node {
public:
    /// Throws when the lesson's boards cannot be loaded.
    explicit DemoBoard(Lesson lesson);
    ~DemoBoard() override;

    const board::GuideGameModel& model() const { return *_model; }

protected:
    void update(float seconds) override;

private:
    board::LevelConfig currentRecord() const;
    engine::Vec2 handPlace(board::Cell cell) const;
    void setUp();
    void makeMove();
    void showNextBoard();

    Lesson _lesson;
    std::size_t _curConfig = 0;
    std::unique_ptr<board::GuideGameModel> _model;
    boardview::LogicLayer* _view = nullptr;
    engine::Node* _hand = nullptr;
};

}  // namespace screens
