/*
 * Gathers the scores of a frame by cell and then sends them off together as flying labels.
 */
#include "boardview/hud/score_queue.h"

#include "boardview/hud/digits.h"
#include "boardview/hud/hud_widgets.h"
#include "boardview/motion/recipes.h"
#include "boardview/pieces/base_node_manager.h"
#include "engine/text/atlas_label.h"

namespace boardview {
namespace {

constexpr int kLongScore = 1000;
constexpr float kLabelScale = 1.3F;
constexpr float kLongLabelScale = 1.13F;

}  // namespace

void ScoreQueue::showMatchScore(board::Cell cell, Vec2 point, int score, std::optional<Obs> colour) {
    // A cell not yet in the map starts at 0, so scores of 30 and 50 on one cell become 80, at the
    // place of the second.
    Label& label = _showScoreArray[cell];
    label = {point, label.score + score, colour.value_or(Obs::none)};
}

bool ScoreQueue::checkAndShowScore(Node& layer) {
    // Emptying the queue first means that each entry flies once.
    const auto due = std::exchange(_showScoreArray, {});
    for (const auto& [cell, entry] : due) {
        // Cells with a smaller x lie on top: x 3 gets z 27, x 0 gets 30.
        auto& label = addNumber(layer, Digits::score, entry.score, scoreZ - cell.x);
        label.setColor(baseNodeManager::getColorByType(entry.colour));
        label.setPosition(entry.point);
        label.setScale(0);
        label.run(actionModel::getScoreLabelFly(entry.score >= kLongScore ? kLongLabelScale : kLabelScale));
    }
    return !due.empty();
}

}  // namespace boardview
