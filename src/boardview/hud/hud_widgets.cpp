/*
 * Assembles the display of one level inside a single layer: the top bar, the bottom bar with its
 * help button, the booster slots, then a gauge if the level has one, and in christmas mode the
 * deer and falling snow. The pieces come back in a HudWidgets, whose pointers stay null for what
 * the level lacks. The order matters in one place: the slots must exist before the gauge, which
 * asks them for its position. The tap callbacks hold references to the model or its controller, so
 * the model must outlive the layer's widgets.
 */
#include "boardview/hud/hud_widgets.h"

#include "board/game_model.h"
#include "board/input/game_controller.h"
#include "board/level/level_manager.h"
#include "boardview/hud/bottle_sprite.h"
#include "boardview/hud/christmas_deer.h"
#include "boardview/hud/raging_ox_sprite.h"
#include "boardview/hud/slide_tool_bar.h"
#include "boardview/hud/target_sprite.h"
#include "boardview/hud/tool_sprite.h"
#include "boardview/hud/top_bar.h"
#include "boardview/services.h"
#include "engine/scene/sprite.h"
#include "frame/layout/layout_util.h"
#include "res/hud.h"
#include "res/ui.h"
#include "ui/services.h"

namespace boardview {
namespace {

using board::Gauge;

constexpr float kOxScale = 0.9F;
/// From the top right corner.
constexpr Vec2 kEggPlace{-48, -160};
constexpr float kHelpScale = 0.85F;

void addBottomBar(Node& layer, const board::GameModel& model) {
    Sprite& bar = addSprite(layer, res::BOTTOMBACKBAR, {}, barZ);
    // Widens the picture for a wide layer but does not shrink it: a 750 point bar in a 900 point
    // layer gets 1.2, in a 600 point layer it stays at 1.
    bar.setScaleX(std::max(1.F, layer.width() / bar.width()));
    frame::layoutParentBottom(bar, 0, -30);
    if (model.getLevelMode() == board::LevelMode::christmas)
        frame::layoutParentTop(addSprite(bar, res::TOOLBARSNOW), 0, 26);

    auto& help = layer.addAt<ui::NodeButton>(toolsZ, std::make_unique<Sprite>(res::HELP), true);
    help.setScale(kHelpScale);
    help.FuncScale();
    frame::layoutParentBottomLeft(help, 12, 16);
    // The difficulty is worked out now and captured by value, so this callback does not depend on
    // the model later.
    help.setTouchEndCallBack([hard = board::isDifficultLevel(model.getLevelConfig().level)] {
        ui::services().customManager.addLayerChooseBoost(hard);
    });
}

SlideToolBar& addToolBar(Node& layer, board::GameModel& model) {
    const auto tools = board::getToolConfigByLevel(model.getLevel(), model.getFacts());
    // The bottle and the ox stand in line with the slots and need room there. The eggs hang in the
    // top right corner, so they leave the normal spacing alone.
    const bool besideGauge = model.getGauge() == Gauge::fishBottle || model.getGauge() == Gauge::ragingOx;
    return layer.addAt<SlideToolBar>(toolsZ, tools, besideGauge, [&model](ToolSprite& slot) {
        // Type and number are read from the slot at the moment of the tap, so they reflect uses
        // spent since the bar was built.
        model.getGameController().tapTool(slot.getToolType(), slot.getToolNum());
    });
}

void addGauge(HudWidgets& hud, board::GameModel& model) {
    board::GameController& controller = model.getGameController();
    switch (model.getGauge()) {
        case Gauge::fishBottle:
            hud.bottle = &hud.layer.addAt<BottleSprite>(toolsZ, [&controller] { return controller.tapBottle(); });
            return hud.bottle->setPosition(hud.toolBar.getExtraPos());
        case Gauge::ragingOx:
            hud.ox = &hud.layer.addAt<RagingOxSprite>(toolsZ, [&controller] { controller.tapRagingOx(); });
            hud.ox->setScale(kOxScale);
            return hud.ox->setPosition(hud.toolBar.getExtraPos());
        case Gauge::eggs:
            hud.eggs = &hud.layer.addAt<TargetSprite>(toolsZ, Obs::egg, 0);
            // In a layer of 750 by 1334 the counter lands at (702, 1174).
            return hud.eggs->setPosition(hud.layer.contentSize().at(engine::anchor::kTopRight) + kEggPlace);
        case Gauge::none: return;
    }
}

}  // namespace

HudWidgets buildHud(Node& layer, board::GameModel& model, const BoardLayers& board, std::function<void()> onPause) {
    auto& topBar = frame::layoutParentTop(layer.addAt<TopBar>(barZ, model, std::move(onPause)));
    addBottomBar(layer, model);
    HudWidgets hud{layer, topBar, addToolBar(layer, model)};
    addGauge(hud, model);
    if (model.getLevelMode() == board::LevelMode::christmas) {
        hud.deer = &layer.addAt<ChristmasDeer>(deerZ, model, board);
        // With z -1 the snow falls behind the deer, the bars and the tools.
        services().particleManager.createParticle(res::particle::snow, layer.contentSize().at(engine::anchor::kTop), -1,
                                                  layer, false);
    }
    return hud;
}

}  // namespace boardview
