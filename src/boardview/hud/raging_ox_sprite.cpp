/*
 * Shows an ox beside a meter and switches him between a calm and an angry mood. play() sets the
 * goal of the meter, update() slides the bar towards it, and a full meter calls beAngry(), which
 * swaps the ox's animation and lights a fire behind him. The fire's handle doubles as the mood
 * flag, so isAngry() relies on it turning empty when beNormal() removes the fire. While a mood
 * change plays, _isUseable is false and taps and aiming are ignored.
 */
#include "boardview/hud/raging_ox_sprite.h"

#include "boardview/motion/function_model.h"
#include "engine/animation/animation.h"
#include "engine/scene/progress.h"
#include "engine/scene/sprite.h"
#include "res/hud.h"
#include "ui/controls/simple_button.h"

namespace boardview {
namespace {

constexpr float kFull = 100;
constexpr float kFillTime = 0.2F;
constexpr float kMeterTilt = -37;
constexpr float kAimedFireScale = 1.15F;

}  // namespace

RagingOxSprite::RagingOxSprite(std::function<void()> onTap) {
    addMeter();
    _contentNode = &addAt<Animation>(1, res::anim::huoniu_1);
    _contentNode->play("daiji");
    scheduleUpdate();
    // Without a callback the ox is mere decoration and gets no button.
    if (!onTap) return;
    auto& button = add<ui::SimpleButton>();
    button.setContentSize(_contentNode->contentSize());
    button.setAnchor(engine::anchor::kCenter);
    button.setTouchEndCallBack([this, onTap = std::move(onTap)] { tap(onTap); });
}

/// The bar is the lower half of a circle about the ox, and fills from its left end.
void RagingOxSprite::addMeter() {
    Node& meter = add();
    meter.setRotation(kMeterTilt);
    addSprite(meter, res::RAGINGBAR_BOTTOM);
    _bar = &meter.add<engine::Progress>(res::RAGINGBAR_FULL, engine::Progress::Fill::anticlockwise);
    addSprite(meter, res::RAGINGBAR_HIGHLIGHT);
}

void RagingOxSprite::update(float seconds) {
    constexpr float kLeftEnd = 26.5F;
    constexpr float kRightEnd = 74;
    const float step = seconds / kFillTime * kFull;
    // A full sweep takes 0.2 seconds in either direction: a frame of 1/60 second moves the meter
    // by at most 8.3 points.
    _currentPercent += std::clamp(_percent - _currentPercent, -step, step);
    // The visible half of the circle runs from 26.5 to 74 percent, so a meter at 50 sets the
    // picture to 50.25.
    _bar->setPercent(engine::mix(kLeftEnd, kRightEnd, _currentPercent / kFull));
}

void RagingOxSprite::tap(const std::function<void()>& onTap) {
    if (!_isUseable) return;
    if (isAngry()) {
        onTap();
    } else {
        playThen(*_contentNode, "dianji", "daiji");
    }
}

void RagingOxSprite::play(float percent) {
    // Further arrivals do not touch the meter of an angry ox; it stays full until beNormal().
    if (isAngry()) return;
    _percent = percent;
    if (percent >= kFull) {
        beAngry();
    } else if (_isUseable) {
        // Skipped during a mood change, whose own animation must reach its end to make the ox
        // usable again. The new percent is kept all the same.
        playThen(*_contentNode, "shouji", "daiji");
    }
}

void RagingOxSprite::beAngry() {
    if (isAngry()) return;
    _percent = kFull;
    changeOx(res::anim::huoniu_2);
    _fire = &addAt<Animation>(-1, res::anim::SPINE_OXFIRE);
    _fire->play("zhengcang_play");
}

void RagingOxSprite::beNormal() {
    _percent = 0;
    if (_fire) _fire->removeFromParent();
    changeOx(res::anim::huoniu_1);
}

void RagingOxSprite::changeOx(std::string_view name) {
    // Stays false until the "shengji" movement ends, when the callback below restores it and
    // starts the idle movement on the new node.
    _isUseable = false;
    _contentNode->removeFromParent();
    _contentNode = &addAt<Animation>(1, name);
    playThen(*_contentNode, "shengji", [this] {
        _isUseable = true;
        _contentNode->play("daiji");
    });
}

void RagingOxSprite::finishOperation(bool done) {
    // Aiming has a look of its own only for an angry ox who has finished changing.
    if (!isAngry() || !_isUseable) return;
    _contentNode->play(done ? "daiji" : "dianji");
    _fire->setScale(done ? 1 : kAimedFireScale);
    _fire->play(done ? "zhengchang_play" : "dian_play");
}

}  // namespace boardview
