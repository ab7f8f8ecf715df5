/*
 * Runs the bonus wheel from the video to the payment. The button only plays a video; the event
 * that reports it as watched starts the turn, and the end of the turn reads the prize from the
 * disc's angle and pays it. `_isSpinning` covers the turn and keeps the button off meanwhile.
 */
#include "screens/map/wheel/layer_spin.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/meta/bonus_wheel.h"
#include "player/services.h"
#include "res/meta.h"
#include "screens/events/common/banner_pause.h"
#include "screens/map/wheel/wheel_sprite.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;
namespace bonusWheel = player::bonusWheel;

constexpr engine::Vec2 kWheelPlace{0, 10};
constexpr engine::Vec2 kTitlePlace{0, 364};
constexpr engine::Vec2 kClosePlace{262, 274};
constexpr engine::Vec2 kSpinPlace{0, -344};

player::AdsManager& ads() {
    return services().player.adsManager;
}

ButtonLook spinLook() {
    return {.text = text(res::text::spin), .size = kLargeButton, .icon = res::VIDEO};
}

}  // namespace

LayerSpin::LayerSpin()
    : _wheel(placeAt(add<WheelSprite>(), kWheelPlace)),
      _spinBtn(addButton(*this, kSpinPlace, spinLook(), [this] { playVideo(); })) {
    addPicture(*this, kTitlePlace, res::SPIN_TITLE);
    addIconButton(*this, kClosePlace, res::STARTCLOSE, [this] { closeLayer(); });
    checkSpinBtnEnable();
}

void LayerSpin::onEnter() {
    PopLayer::onEnter();
    // Held until CloseFunc puts an empty subscription in its place.
    _bannerPause = pauseBanner();
    keepUntilExit(engine::events().on(frame::EVENT_REFRESH_MAINFRAMEICON, [this] { checkSpinBtnEnable(); }));
    keepUntilExit(engine::events().on(frame::EVENT_VIDEO_WATCHED, [this] { startRotate(); }));
}

void LayerSpin::checkSpinBtnEnable() {
    // A video may become ready in the middle of a turn, and the refresh event then leads here; the
    // flag keeps the button off until the disc has stopped.
    !_isSpinning&& ads().isVideoReady() ? _spinBtn.enable() : _spinBtn.disable();
}

void LayerSpin::playVideo() {
    if (_isSpinning || !isCloseEnable()) return;
    // The prize is not known before the wheel stops, so the bag must have room for every one of
    // them before the video is shown.
    if (!bonusWheel::admitsEveryPrize(services().player.userData.toolModel)) return;
    _spinBtn.disable();
    services().player.eventTracker.logVideoPlay();
    // The video counts as used from here on, so checkSpinBtnEnable leaves the button off until
    // another is ready.
    ads().setVideoReady(false);
    ads().showVideo();
}

void LayerSpin::startRotate() {
    _isSpinning = true;
    checkSpinBtnEnable();
    _wheel.setAllLightOn();

    engine::Node& disc = _wheel.disc();
    const float startAngle = disc.rotation();
    const float deltaAngle = bonusWheel::getDeltaAngle(startAngle, services().player.context.random);
    // Each step sets the angle from the fixed start and the time gone by, so rounding does not add
    // up: at a progress of 0.5 it asks for the angle after half of kSpinSeconds.
    const auto turn = [&wheel = _wheel, startAngle, deltaAngle](float progress) {
        wheel.turn(startAngle + bonusWheel::getAngle(deltaAngle, progress * bonusWheel::kSpinSeconds));
    };
    // Ends any motion the disc still has, which would otherwise set its angle against the new
    // turn.
    disc.stopAllActions();
    disc.run(sequence(tween(bonusWheel::kSpinSeconds, turn), call([this] { bumpGift(); })));
}

void LayerSpin::bumpGift() {
    // Must be lowered first, as checkSpinBtnEnable reads it.
    _isSpinning = false;
    checkSpinBtnEnable();
    // Taken from where the disc really stands, so the prize paid is the one the wheel shows.
    const player::Reward prize = bonusWheel::kPrizes.at(bonusWheel::getCurrentGiftId(_wheel.disc().rotation())).reward;
    _wheel.startBlinking();
    _wheel.showPrize(prize);
    services().audioManager.playAudioByKey(core::AudioType::claim);
    services().player.userData.toolModel.claimTool(prize, player::getEventId(player::stat::SPIN_VIDEO));
}

void LayerSpin::CloseFunc() {
    services().customManager.decLayerGray(kDefaultDimming, this);
    _bannerPause = {};
    services().player.timeLineModel.popPack();
}

}  // namespace screens
