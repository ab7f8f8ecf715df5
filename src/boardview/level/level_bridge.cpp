/*
 * Passes the board's level events on to the world outside it: booster use and event prizes to the
 * profile and statistics, touch and button state to the shared services, and the rest to popups.
 * Most calls go one way. The two deer popups answer back, through guarded callbacks that tell the
 * model they were closed.
 */
#include "boardview/level/level_bridge.h"

#include "board/game_model.h"
#include "boardview/hud/christmas_deer.h"
#include "boardview/hud/slide_tool_bar.h"
#include "boardview/hud/tool_sprite.h"
#include "boardview/view/logic_layer.h"
#include "engine/events/events.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/easter_info.h"
#include "player/events/vs_info.h"
#include "player/services.h"
#include "res/hud.h"
#include "ui/kit/text.h"
#include "ui/services.h"
#include "ui/tips/layer_send_info.h"
#include "ui/tips/mask_layer.h"

namespace boardview {
namespace {

using core::ToolType;

/// So long that the tip stays until it is touched.
constexpr float kDeerTipWait = 10000;
constexpr float kDeerTipGap = 10;

player::UserData& profile() {
    return ui::services().player.userData;
}

ui::CustomManager& hub() {
    return ui::services().customManager;
}

// Statistics take the item id, while the tasks take the booster type worked out from it.
void reportTool(int toolId) {
    ui::services().player.statistics.sendItemUsed(toolId, 1);
    profile().tasks.useToolByType(core::toolOfItemId(toolId));
}

}  // namespace

void LevelBridge::touchChanged(bool enabled) {
    engine::events().setEnabled(enabled);
}

void LevelBridge::playBegan() {
    ui::services().gates.staticCommonControlOpen = true;
}

void LevelBridge::toolUsed(ToolType type) {
    ToolSprite* slot = _hud.toolBar.getToolByType(type);
    // Without a slot for this type, nothing is reported and nothing is used up.
    if (!slot) return;
    reportTool(slot->getToolId());
    slot->useOne();
}

void LevelBridge::initToolTaken(ToolType type) {
    profile().boosters.addTempTool(type, -1);
    // A rearrange leaves the temporary boosters like the others, but is not reported here.
    if (type != ToolType::rearrange) reportTool(core::itemId(type, core::ToolSource::preLevel));
}

void LevelBridge::toolBuyDue(ToolType type) {
    hub().addLayerBuy(type);
}

void LevelBridge::endBuyDue() {
    hub().addLayerEndBuy();
}

void LevelBridge::ragingOxGuideDue() {
    hub().addLayerGuide(_model.getLevelConfig().level);
}

void LevelBridge::deerTipDue(const board::Piece& deer) {
    // The guide counts as finished when the tip opens, not when it is closed.
    profile().getChristmasInfo().guideFinish();
    const Vec2 place = _view.getCellPosition(deer.cell);
    const Handle<Node> mask =
        _hud.layer.addAt<ui::MaskLayer>(bannerZ, place, Size{board::kCellSize, board::kCellSize}, true);
    // The mask is held by a handle and tested, because it may be gone before the tip closes.
    const auto close = _lifetime.guard([this, mask] {
        if (mask) mask->removeFromParent();
        _model.closeDeerTip();
    });
    auto& tip = _hud.layer.addAt<ui::LayerSendInfo>(bannerZ, ui::text(res::text::deer_about_run), close, kDeerTipWait);
    // Shifts the tip from the deer towards the middle of the layer. In a layer 600 wide, a deer at
    // x 60 gives 0.4, so a tip 300 wide moves 120 to the right; at x 540 it moves 120 to the left.
    const float towardsMiddle = 0.5F - place.x / _hud.layer.width();
    tip.setPosition(place + Vec2{tip.width() * towardsMiddle, -tip.height() - kDeerTipGap});
}

void LevelBridge::deerRanOff() {
    ui::services().audioManager.pauseBgm();
    if (_hud.deer) _hud.deer->playDeerOver();
}

void LevelBridge::deerOverlayDue() {
    hub().addLayerDeer(_lifetime.guard([this] { _model.closeDeerOverlay(); }));
}

void LevelBridge::eggFound() {
    profile().getEasterInfo().addEgg(1);
}

void LevelBridge::levelEnded(const board::LevelResult& result) {
    _view.setVisible(false);
    // Tested before the mode, so a copy challenge gets its own end popup whatever mode it was
    // played in.
    if (result.copyChallenge) {
        hub().addCopyEnd(result);
    } else if (result.mode == board::LevelMode::normal) {
        hub().addLayerEndVictory(result);
    } else {
        hub().addLayerAdventureEnd(result);
    }
}

void LevelBridge::teamPiecesWon(int count) {
    profile().getVSInfo().addTempData(count);
}

void LevelBridge::cakePiecesWon(const board::Tally& pieces) {
    for (const auto& [kind, count] : pieces) profile().getCakeInfo().addCollectionByType(kind, count);
}

void LevelBridge::levelReported(const board::LevelResult& result) {
    ui::services().player.upLoadLevelInfo(result);
}

}  // namespace boardview
