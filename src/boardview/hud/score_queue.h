#pragma once

#include <map>
#include <optional>

#include "boardview/vocabulary.h"

namespace boardview {

/// The score labels that are due in one frame. Those of one cell fly as one, with the colour of the last.
class ScoreQueue {
public:
    void showMatchScore(board::Cell cell, Vec2 point, int score, std::optional<Obs> colour);
    /// Lets the labels fly in `layer`, and answers whether there were any.
    bool checkAndShowScore(Node& layer);

private:
    struct Label {
        Vec2 point;
        int score = 0;
        Obs colour = Obs::none;
    };

    std::map<board::Cell, Label> _showScoreArray;
};

}  // namespace boardview
