/*
 * Runs the popup before a level: it shows the targets, takes the choice of boosters and starts the
 * level. The choices live in _start; the popup passes taps on to it and redraws the ticks from it.
 * A successful start sets _withLoading, begins decoding the cover's pictures and closes the popup,
 * either at once or after an energy icon has flown to the button. CloseFunc then brings up the
 * loading of the level, or, without a start, leaves the rest to closeCheck.
 */
#include "screens/level/start/layer_start.h"

#include "board/game_model.h"
#include "boardview/level/game_scene.h"
#include "boardview/services.h"
#include "engine/graphics/pictures.h"
#include "player/services.h"
#include "res/level.h"
#include "screens/level/start/booster_slot.h"
#include "screens/level/start/play_for_energy.h"
#include "screens/level/target_row.h"
#include "screens/level/transition/layer_entering.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;
using player::LevelStart;

constexpr engine::Size kPanelSize{540, 658};
constexpr engine::Size kTargetsSize{456, 116};
constexpr engine::Size kBoostersSize{456, 180};
constexpr engine::Size kStartSize{320, 90};
constexpr float kSlotGap = 8;
constexpr float kStartDelay = 0.25F;

constexpr float kFlightSeconds = 0.4F;
constexpr float kShrinkSeconds = 0.5F;
constexpr float kLandedScale = 0.75F;

/// In the order of the slots.
constexpr std::array kLockTexts{res::text::level_require_1, res::text::level_require_2, res::text::level_require_3};

}  // namespace

LayerStart::LayerStart(int level)
    : StripPopup(frame::LayerTag::layerStart, level),
      _start(services().player.userData, services().player.pendingStart, level) {
    Panel& panel = addPanel(kPanelSize, text(res::text::level_format, level), {.skin = skin(), .hardMark = true});
    addTargets(panel);
    addBoosters(panel);
    addStartButton(panel);
}

void LayerStart::addTargets(Panel& panel) {
    addText(panel, {0, 240}, text(res::text::target), headingOf(skin()));
    auto& inset = addInset(panel, {0, 158}, kTargetsSize, skin());
    // A level without a record leaves the inset empty.
    if (const board::LevelConfig* record = services().player.levels.findRecord(getLevel())) {
        addTargetRow(inset, {0, 2}, record->target, kTargetsSize.width - 30);
    }
}

void LayerStart::addBoosters(Panel& panel) {
    addText(panel, {0, 58}, text(res::text::choose_boosts), headingOf(skin()).fitting(320));
    const auto help = [this] {
        if (isOpenToChoices()) services().customManager.addLayerChooseBoost(skin() == Skin::hard);
    };
    addIconButton(panel, {200, 60}, res::HELP, help, 52).setButtonExtended(true);

    // This comes before the slots are made, because each reads its limited count only in its
    // constructor.
    services().player.userData.boosters.checkLimit();
    auto& inset = addInset(panel, {0, -64}, kBoostersSize, skin());
    for (const player::StartSlot& offer : player::kStartSlots) {
        // The number of slots made so far is the index of this one's text, so the slot has to be
        // pushed after this line. With more offers than texts, at() would throw.
        auto& slot = inset.add<BoosterSlot>(offer, _start.isOpen(offer), text(kLockTexts.at(_slots.size())), skin());
        placeAt(slot, {}).setTouchEndCallBack([this, &slot] { touchBooster(slot); });
        _slots.push_back(&slot);
    }
    arrangeRow(inset, kSlotGap);
    showChoices();
}

void LayerStart::addStartButton(Panel& panel) {
    NodeButton& button = addButton(panel, {0, -226}, {.size = kStartSize}, [this] { touchStart(); });
    _lightning = &addPlayForEnergy(button);
    button.popIn(kStartDelay);
}

void LayerStart::touchBooster(BoosterSlot& slot) {
    if (!isOpenToChoices()) return;
    // A locked slot shakes and missing coins open the shop. The ticks are redrawn from _start
    // whatever the answer, so they cannot drift from what it holds.
    const LevelStart::Choice choice = _start.toggle(slot.slot());
    if (choice == LevelStart::Choice::locked) slot.wobble();
    if (choice == LevelStart::Choice::needCoins) services().customManager.addLayerShop(ShopKind::coins);
    showChoices();
}

void LayerStart::showChoices() {
    for (BoosterSlot* slot : _slots) slot->setChosen(_start.isChosen(slot->slot()));
}

void LayerStart::touchStart() {
    if (!isOpenToChoices()) return;
    // Only a start goes on past the switch; the other two outcomes leave the popup open.
    switch (_start.start()) {
        case LevelStart::Outcome::notReached: return showChoices();
        case LevelStart::Outcome::needEnergy: return services().customManager.addLayerEnergy();
        case LevelStart::Outcome::started: break;
    }
    // Set before either way of closing, since closeLayer and CloseFunc both depend on it.
    _withLoading = true;
    _coverPictures = LayerEntering::decodeAhead();
    scheduleUpdate();
    // Without an icon there is no flight to wait for, and the popup closes at once.
    if (auto icon = services().customManager.getIconEnergy()) return flyEnergy(std::move(icon));
    closeLayer();
}

void LayerStart::flyEnergy(std::unique_ptr<engine::Node> icon) {
    // Both ends are turned into the popup's own coordinates, because the icon becomes its child.
    const engine::Vec2 from = toLocal(icon->position());
    const engine::Vec2 to = toLocal(_lightning->worldPosition());
    // This point serves as both controls of the curve: from (0, 400) to (100, -200) it is (50,
    // -150), halfway across and at three quarters of the target's y.
    const engine::Vec2 control{(from.x + to.x) / 2, to.y * 3 / 4};
    icon->setPosition(from);
    // The flight takes 0.4 seconds and the shrinking 0.5, so the icon arrives, shrinks a little
    // longer, and only then does the popup close.
    addChild(std::move(icon), 1)
        .run(sequence(together(bezierTo(kFlightSeconds, control, control, to), scaleTo(kShrinkSeconds, kLandedScale)),
                      call([this] { closeLayer(); })));
}

void LayerStart::update(float) {
    // While the popup goes, the cover's pictures go to the card, one a frame once decoded.
    const int next = _framesSinceStart++ - engine::Pictures::kFramesToDecode;
    // The value stays below zero until kFramesToDecode updates have been counted.
    if (next < 0) return;
    // Stopping at the number of pictures keeps the index below in range, and ends the updates at
    // once for an empty list.
    if (next == std::ssize(_coverPictures)) return unscheduleUpdate();
    const engine::SpriteFrame& picture = _coverPictures[static_cast<std::size_t>(next)];
    if (picture && !engine::pictures().preload(*picture.texture)) --_framesSinceStart;  // asks again next frame
}

bool LayerStart::closeLayer() {
    // The strip stops refreshing only when a level is going to load, and before the close begins.
    if (_withLoading && scoreStrip()) scoreStrip()->stopRefresh();
    return StripPopup::closeLayer();
}

void LayerStart::CloseFunc() {
    StripPopup::CloseFunc();
    board::GameModel* running = boardview::runningModel();
    // Having no running model counts as not ended.
    const bool hasEnded = running && running->getPhase() == board::Phase::ended;
    if (_withLoading) {
        // A level still in play is uploaded before the new one replaces it; one that has ended or
        // is lost is not.
        if (running && !hasEnded && !running->isGameOver()) running->upLoadLevelInfo();
        boardview::services().armatureManager.setLevel(getLevel());
        services().customManager.addLoadLayer(true);
    } else {
        // After an ended level there is no play to go back to, so closing without a start loads
        // the map. A level still in play is left as it is.
        if (hasEnded) services().customManager.addLoadLayer(false);
        _start.closeCheck();
    }
}

void LayerStart::onEnter() {
    player::AdsManager& ads = services().player.adsManager;
    // Read before hiding, so that onExit brings back only a banner that was there on entry.
    _hasBanner = ads.hasBanner();
    ads.hideBanner();
    StripPopup::onEnter();
}

void LayerStart::onExit() {
    if (_hasBanner) services().player.adsManager.showBanner();
    StripPopup::onExit();
}

}  // namespace screens
