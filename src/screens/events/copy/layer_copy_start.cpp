/*
 * Shows what a step asks for and starts it. The start is split in two: touchStart checks
 * everything and closes the popup, and CloseFunc then sets up the level and the loading screen.
 * `_isStarted` links them, so closing in any other way starts nothing.
 */
#include "screens/events/copy/layer_copy_start.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "boardview/services.h"
#include "player/events/copy_info.h"
#include "player/services.h"
#include "res/copy.h"
#include "res/events.h"
#include "res/level.h"
#include "screens/events/copy/rank_button.h"
#include "screens/level/start/play_for_energy.h"
#include "screens/level/target_row.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{540, 610};
constexpr engine::Size kTargetsSize{456, 116};
constexpr float kButtonsY = -214;
constexpr float kButtonsDelay = 0.15F;

player::CopyInfo& record() {
    return services().player.userData.getCopyInfo();
}

}  // namespace

// Without a level the popup still opens, with no targets and the plain caption; touchStart then
// refuses to play.
LayerCopyStart::LayerCopyStart(int step) : _step(step), _level(record().getConvertLevel()) {
    Panel& panel = addPanel(kPanelSize, fmt::format("LV.{}", step));
    addPicture(panel, {0, 138}, res::STARTPIC);
    std::vector<board::Target> targets;
    if (_level) targets = services().player.levels.findRecord(*_level)->target;
    // A score to reach is told in the caption; the tiles are for what is to be collected.
    const auto score = std::ranges::find(targets, core::Obs::fen, &board::Target::type);
    const bool hasScore = score != targets.end();
    addText(panel, {0, 12}, hasScore ? text(res::text::target_score, score->count) : text(res::text::target),
            kHeading.fitting(kTargetsSize.width));
    // The caption has already read the count, as erasing makes the iterator invalid. A score of
    // 5,000 beside two things to collect thus leaves two tiles.
    if (hasScore) targets.erase(score);
    addTargetRow(addInset(panel, {0, -76}, kTargetsSize), {0, 2}, targets, kTargetsSize.width - 30);

    addRankButton(panel, {-118, kButtonsY}, *this).popIn(kButtonsDelay);
    // The first step's button has no text of its own, because addPlayForEnergy dresses it: only
    // that step costs energy.
    const ButtonLook look{.text = step == 1 ? "" : text(res::text::play), .size = kCopyButtonSize};
    NodeButton& play = addButton(panel, {118, kButtonsY}, look, [this] { touchStart(); });
    if (step == 1) addPlayForEnergy(play);
    play.popIn(kButtonsDelay);
}

void LayerCopyStart::touchStart() {
    if (!isCloseEnable()) return;
    CustomManager& hub = services().customManager;
    // Read again, because the record may have changed while the popup stood open.
    _level = record().getConvertLevel();
    if (!record().isLevelCopyShow()) return hub.showTips(text(res::text::event_expire));
    if (!_level) return hub.showTips(text(res::text::event_no_level));
    // The payment comes last, so that no energy is spent on a start that the checks above refuse.
    if (_step == 1 && !services().player.userData.energy.costEnergy()) return hub.addLayerEnergy();
    // Stays false if the popup didn't agree to close.
    _isStarted = closeLayer();
}

void LayerCopyStart::CloseFunc() {
    PopLayer::CloseFunc();
    if (!_isStarted) return;
    record().setChallenge(true);
    // `_level` holds a value here, since touchStart sets `_isStarted` only after checking it. The
    // level is set before the loading screen is added.
    boardview::services().armatureManager.setLevel(*_level);
    services().customManager.addLoadLayer(true);
}

}  // namespace screens
