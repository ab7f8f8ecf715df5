/*
 * Announces the goals of a level on a card that grows in, stays for a while and closes by itself.
 * Christmas levels get a fixed card and ignore the targets passed in. The timer and a touch both
 * close the layer, and CloseFunc then cues the level to begin.
 */
#include "screens/level/overlays/layer_target.h"

#include "board/game_model.h"
#include "board/level/level_manager.h"
#include "res/board.h"
#include "res/level.h"
#include "screens/level/target_row.h"
#include "ui/kit.h"
#include "ui/popup/layer_grey.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr engine::Size kPanelSize{520, 220};
constexpr float kStaySeconds = 3;

}  // namespace

LayerTarget::LayerTarget(const board::GameModel& level, const std::vector<board::TargetCounter>& targets) {
    if (level.getLevelMode() == board::LevelMode::christmas) {
        addChristmasCard();
    } else {
        addTargets(targets, skinOf(board::isDifficultLevel(level.getLevel())));
    }
    muteEntrance();
    // Lets a change of this layer's opacity reach the card and its texts as well.
    setCascadeOpacity(true);
    // Hidden until the entrance scales it up. The steps take 0.55 s and the stay 3 s, so an
    // untouched card starts to close after about 3.55 s.
    setScale(0);
    setEnterAction(sequence(actionModel::getScaleSteps({{0.2F, 1.2F}, {0.15F, 0.9F}, {0.1F, 1.1F}, {0.1F, 1}}),
                            after(kStaySeconds, [this] { closeLayer(); })));
    setCloseAction(actionModel::getSendTipCloseAction());
    swallowTouches(*this, [this] { closeLayer(); });
}

void LayerTarget::addTargets(const std::vector<board::TargetCounter>& targets, Skin skin) {
    std::vector<board::Target> asked;
    // Takes the full count of each target, not what is left of it.
    for (const board::TargetCounter& target : targets) asked.push_back({target.type, target.totalCount});
    Panel& panel =
        addPanel(kPanelSize, text(res::text::target), {.skin = skin, .closeButton = false, .hardMark = true});
    addTargetRow(panel, {0, -14}, asked, kPanelSize.width - 80);
}

void LayerTarget::addChristmasCard() {
    auto& card = addPicture(*this, {}, res::CHRISMASTIPBACK);
    addPicture(card, {-180, -34}, res::CHRISTMASPIG, 220);
    addText(card, {74, 44}, text(res::text::christmas_goal),
            kOutlined.outlined(engine::Color::hex(0x14346e)).within({330, 130}));
    addPicture(card, {50, -72}, res::HAT, 88);
}

// The cue is sent from here and not from the timer or the touch, so both ways of closing start the
// level alike.
void LayerTarget::CloseFunc() {
    services().customManager.cueLevel(LevelCue::showInit);
}

}  // namespace screens
