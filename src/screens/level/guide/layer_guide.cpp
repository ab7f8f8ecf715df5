/*
 * Shows one dialog with either the raging ox tip or a demo board for the level, chosen once in the
 * constructor. Both go through showDialog, which sizes the panel from the room that the content
 * needs and returns the stage to put it on. A touch listener closes the layer, and leaving the
 * scene cues the level.
 */
#include "screens/level/guide/layer_guide.h"

#include "board/guide_game_model.h"
#include "engine/events/events.h"
#include "res/board.h"
#include "res/level.h"
#include "screens/level/guide/demo_board.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr engine::Size kOxRoom{400, 300};
/// What the panel adds around its content; the hint to go on takes the extra room below.
constexpr float kMargin = 62;
constexpr float kHintRoom = 50;
constexpr float kBoardScale = 1.25F;
constexpr float kStageMargin = 26;
constexpr engine::Color kStageEdge = engine::Color::hex(0x14508f);
constexpr float kBlinkSeconds = 1;
constexpr float kFaintOpacity = 0.3F * engine::kOpaque;

}  // namespace

LayerGuide::LayerGuide(int level) : _isOx(board::GuideGameModel::isRagingOxLevel(level)) {
    muteEntrance();
    if (_isOx) {
        addRagingOx();
    } else {
        auto demo = std::make_unique<DemoBoard>(lessonOf(level));
        demo->setScale(kBoardScale);
        // The bounding box includes the scale, so the scale must be set first: a board 200 wide
        // asks for 250.
        engine::Node& stage = showDialog(demo->boundingBox().size());
        placeAt(stage.addChild(std::move(demo)), {});
    }
    const auto close = [this](const engine::Touch&) {
        closeLayer();
        // The touch is left unclaimed, so closing the guide does not take it from other listeners.
        return engine::Claim::ignore;
    };
    keep(engine::events().onTouch(*this, {.began = close}));
}

engine::Node& LayerGuide::showDialog(engine::Size room) {
    // For the ox's room of 400 by 300 this gives a panel of 524 by 474.
    const engine::Size size{room.width + 2 * kMargin, room.height + 2 * kMargin + kHintRoom};
    Panel& panel = addPanel(size, "", {.closeButton = false});
    // Raised by half of the hint's room, so that all of the extra height ends up under the stage.
    engine::Node& stage = addFrame(panel, {0, kHintRoom / 2}, res::GUIDEBACK2,
                                   {room.width + 2 * kStageMargin, room.height + 2 * kStageMargin});

    addText(panel, {36, panel.bottom() + 30}, text(res::text::touch_to_continue), kHeading.fitting(size.width - 220))
        .run(forever(sequence(fadeTo(kBlinkSeconds, kFaintOpacity), fadeIn(kBlinkSeconds))));
    auto& girl = addPicture(panel, {58 - size.width / 2, panel.bottom() - 36}, res::GUIDEGIRL);
    addPicture(girl, {60, 12}, res::GUIDEFLOWER).setRotation(14);
    return stage;
}

void LayerGuide::addRagingOx() {
    engine::Node& stage = showDialog(kOxRoom);
    addGlow(stage, {0, 60}, 280);
    addPicture(stage, {0, 60}, res::ICONRAGINGOX, 128).run(actionModel::getSlightShake());
    addText(stage, {0, -92}, text(res::text::ragingox_tip),
            kOutlined.sized(30).outlined(kStageEdge).within({kOxRoom.width, 110}));
}

void LayerGuide::CloseFunc() {
    parent()->removeFromParent();
}

void LayerGuide::onExit() {
    // The target layer follows the tutorial only. The ox tip comes up during a level, whose
    // targets are not announced again.
    if (!_isOx) services().customManager.cueLevel(LevelCue::showTargetLayer);
    PopLayer::onExit();
}

}  // namespace screens
