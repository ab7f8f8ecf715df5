/*
 * Runs the board of the copy challenge from the record. If the record has a move pending, the road
 * is drawn one step back and locate walks the avatar on once the screen has slid in; otherwise the
 * gift is offered if it is due. From then on update watches the cool-down, the network tip and the
 * end of the event. `_isMoving` and `_coolDown` hold back taps, and `_isMoving` also keeps the
 * cool-down panel away until the avatar has arrived.
 */
#include "screens/events/copy/layer_copy.h"

#include <fmt/core.h>

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/copy.h"
#include "screens/events/common/event_countdown.h"
#include "screens/events/copy/castle_road.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::CopyInfo;

constexpr auto kActivity = player::ActivityType::levelcopy;

constexpr float kTitleY = 448;
constexpr float kCountdownY = 376;
constexpr float kCoolDownY = -440;
constexpr engine::Size kCoolDownSize{480, 124};
/// The share of a high screen's spare height by which the title and the cool-down each move outwards.
constexpr float kSpread = 0.25F;

// Minutes don't roll over into hours: 3,725 seconds read "62:05". A negative time reads "00:00".
std::string minutesAndSeconds(core::Seconds time) {
    time = std::max<core::Seconds>(time, 0);
    return fmt::format("{:02}:{:02}", time / core::kMinute, time % core::kMinute);
}

}  // namespace

LayerCopy::LayerCopy() : SlidingScreen(res::LEVELCOPY), _record(services().player.userData.getCopyInfo()) {
    // Comes before the record is asked for its move and its level, so that both are read after the
    // check.
    _record.checkRemainTime();
    _isMoving = _record.needMoveToNext();

    _road = &placeAt(add<CastleRoad>(), {});
    _isMoving ? _road->showBefore(_record.getCurLevel()) : resetCurLevel();
    _road->setCrownLit(!_record.hasGuided());

    // With 200 to spare the title and the countdown go up by 50; addCoolDown moves its panel down
    // by the same amount.
    const float rise = spareHeight() * kSpread;
    addPicture(*this, {0, kTitleY + rise}, res::CASTLE_ADVENTURE);
    addEventCountdown(*this, {0, kCountdownY + rise}, kActivity, [this] {
        if (isCloseEnable()) services().customManager.addLayerCopyHelp();
    });
}

void LayerCopy::onEnter() {
    SlidingScreen::onEnter();
    engine::Events& events = engine::events();
    // The touch is claimed at its start, but acted on only when the finger lifts.
    keepUntilExit(events.onTouch(*this, {.began = [](const engine::Touch&) { return engine::Claim::swallow; },
                                         .ended = [this](const engine::Touch& finger) { touch(finger.location); }}));
    keepUntilExit(events.on(frame::EVENT_REFRESH_COPY, [this] { resetCurLevel(); }));
    keepUntilExit(events.on(frame::EVENT_SHOW_TIP, [this] {
        // Only the first signal counts. After `shown` the state never goes back, so this screen
        // gives the tip once at most.
        if (_networkTip == NetworkTip::none) _networkTip = NetworkTip::signalled;
    }));
    scheduleUpdate();
    _record.uploadScore();
}

void LayerCopy::onSlidIn() {
    _hasSlidIn = true;
    _isMoving ? locate() : offerGift();
}

void LayerCopy::onExit() {
    // locate ends the move as well; this covers a screen that is left before its walk began.
    _record.stopMoveToNext();
    _record.uploadScore();
    SlidingScreen::onExit();
}

// Only the current step answers. Step 1 leads through the gift popup, later ones straight to their
// start popup.
void LayerCopy::touch(engine::Vec2 world) {
    if (!_hasSlidIn || _isMoving || _coolDown || !isCloseEnable()) return;
    CustomManager& hub = services().customManager;
    if (const auto step = _road->stepAt(world)) {
        if (*step != _record.getCurLevel()) return;
        services().audioManager.playAudioByKey(core::AudioType::CLICK);
        *step == 1 ? hub.addLayerGift(CopyInfo::kCompletionRow) : hub.addCopyStart(*step);
    } else if (_road->isCrownAt(world)) {
        hub.addLayerGift(CopyInfo::kCompletionRow);
        removeHand();
    }
}

void LayerCopy::locate() {
    _record.stopMoveToNext();
    _road->walkTo(_record.getCurLevel(), [this] {
        // Cleared before anything else, since taps and the cool-down panel wait for it.
        _isMoving = false;
        if (_record.isComplete()) return offerGift();
        if (isCloseEnable()) services().customManager.addCopyStart(_record.getCurLevel());
    });
}

// Does nothing until all steps are won, nor once the gift is claimed or while the screen can't be
// closed.
void LayerCopy::offerGift() {
    if (!_record.isComplete() || _record.hasClaimed() || !isCloseEnable()) return;
    services().customManager.addLayerGift();
    removeHand();
}

// Both the picture and the record change, so the crown is not lit again on the next visit for as
// long as the record says it has guided.
void LayerCopy::removeHand() {
    _road->setCrownLit(false);
    _record.setGuided();
}

void LayerCopy::resetCurLevel() {
    _road->showStep(_record.getCurLevel());
}

void LayerCopy::update(float /*seconds*/) {
    checkCoolDown();
    checkNetworkTip();
    checkWindow();
}

void LayerCopy::addCoolDown() {
    auto& panel = addFrame(*this, {0, kCoolDownY - spareHeight() * kSpread}, res::STARTSCALE9BACK, kCoolDownSize);
    addPicture(panel, {-176, 2}, res::CLOCK, 64);
    addText(panel, {32, 20}, text(res::text::Copy_tip), kBody.sized(22).fitting(340));
    addLiveText(
        panel, {32, -14}, [this] { return minutesAndSeconds(_record.getRemainTime()); }, kHeading.sized(34));
    _coolDown = &panel;
}

void LayerCopy::checkCoolDown() {
    // Zero still counts as cooling; only a negative time means that no cool-down runs. The panel
    // thus shows "00:00" before it goes.
    const bool isCooling = _record.getRemainTime() >= 0;
    if (isCooling && !_coolDown && !_isMoving) addCoolDown();
    if (isCooling || !_coolDown) return;
    _coolDown->removeFromParent();
    _coolDown = {};
    // The record is brought up to date first, so that the road is redrawn with the level it then
    // gives.
    _record.checkRemainTime();
    resetCurLevel();
}

void LayerCopy::checkWindow() {
    // A step that has been paid for is played, although the board is still there under its cover.
    if (timeLeftOf(kActivity) >= 0 || !isCloseEnable() || _record.isPlaying()) return;
    services().customManager.updateMainFrameIcon();
    _record.askForLastRank();
    closeLayer();
}

void LayerCopy::checkNetworkTip() {
    // The tip waits until no cool-down is running, however early the signal came.
    if (_networkTip != NetworkTip::signalled || _record.getRemainTime() >= 0) return;
    _networkTip = NetworkTip::shown;
    services().customManager.showTips(text(res::text::network_error), {}, true);
}

}  // namespace screens
