/*
 * Shows what to collect and how much, and reacts to progress: showNumber() changes the count,
 * play() flashes the icon and swells the number, and showCheck() swaps the number for a tick. The
 * number's handle is also the state: once the label is gone, isChecked() holds and the other
 * methods leave the number alone.
 */
#include "boardview/hud/target_sprite.h"

#include "boardview/hud/digits.h"
#include "boardview/registries/object_manager.h"
#include "engine/events/events.h"
#include "engine/scene/sprite.h"
#include "engine/text/atlas_label.h"
#include "frame/services.h"
#include "res/hud.h"
#include "res/ui.h"
#include "ui/motion/action_model.h"
#include "ui/services.h"

namespace boardview {
namespace {

constexpr float kIconScale = 0.84F;
constexpr Vec2 kLabelPlace{25, -6};
constexpr Vec2 kEggLabelPlace{0, -14};
constexpr Vec2 kTickPlace{36, -6};
constexpr float kFlashTime = 0.2F;
constexpr float kLabelShake = 8;

}  // namespace

TargetSprite::TargetSprite(Obs type, int count)
    : _type(type), _num(count), _icon(ObjectManager::addIcon(*this, type)), _copy(ObjectManager::addIcon(*this, type)) {
    _icon.setScale(type == Obs::egg ? 1 : kIconScale);
    // The copy lies invisible on the icon until play() uses it for the flash.
    _copy.setOpacity(0);
    if (type == Obs::egg) {
        _numSprite = &addNumber(*this, Digits::eggs, count);
        _numSprite->setPosition(kEggLabelPlace);
    } else {
        _numSprite = &addNumber(*this, Digits::target, count);
        _numSprite->setAnchor(engine::anchor::kLeft);
        _numSprite->setPosition(kLabelPlace);
    }
    if (type != Obs::mix) return;
    keep(engine::events().onTouch(*this, {.began = [this](const engine::Touch& touch) {
        if (_icon.containsWorldPoint(touch.location)) explainMixture();
        // The touch is not claimed, so explaining the mixture does not keep it from other
        // listeners.
        return engine::Claim::ignore;
    }}));
}

void TargetSprite::explainMixture() const {
    ui::services().customManager.addLayerSendTip(frame::services().localization.format(res::text::target_tip, _num));
}

void TargetSprite::showNumber(int count) {
    _num = count;
    if (_numSprite) setNumber(*_numSprite, count);
}

void TargetSprite::showCheck() {
    // A second call would have no label left to remove, and would add another tick and sound.
    if (isChecked()) return;
    _num = 0;
    _numSprite->removeFromParent();
    Sprite& tick = addSprite(*this, res::TICK, kTickPlace);
    tick.setScale(0);
    tick.run(ui::actionModel::getBumpAction2());
    playSound(AudioType::finishTarget);
}

void TargetSprite::play() {
    // Flashes can come faster than they end, so the copy is put back to its starting look before
    // it runs again.
    _copy.stopAllActions();
    _copy.setOpacity(engine::kOpaque);
    _copy.setScale(_icon.scaleX());
    _copy.run(ui::actionModel::getScaleAndFade(_icon.scaleX(), kFlashTime));
    // A checked target still flashes its icon.
    if (!_numSprite) return;
    _numSprite->stopAllActions();
    // A shake that was cut short may leave the label tilted. The scale needs no reset, since the
    // new sequence ends at 1.
    _numSprite->setRotation(0);
    // An egg counter doubles in 0.1 seconds and shrinks back in 0.2.
    const float swell = _type == Obs::egg ? 2 : 1.25F;
    _numSprite->run(act::sequence(act::scaleTo(kFlashTime / 2, swell), act::scaleTo(kFlashTime, 1)));
    if (_type == Obs::egg) _numSprite->run(ui::actionModel::getShakeAction(kLabelShake));
}

}  // namespace boardview
