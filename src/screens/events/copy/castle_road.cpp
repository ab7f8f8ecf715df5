/*
 * Lays out the challenge's road and moves the avatar along it. The owner chooses between showStep
 * for a settled board and showBefore followed by walkTo for a step just reached. Steps count from
 * 1 while the arrays count from 0, and a step above `kSteps` means the crown. Taps are not acted
 * on here: the owner asks stepAt and isCrownAt what was hit.
 */
#include "screens/events/copy/castle_road.h"

#include "player/services.h"
#include "res/copy.h"
#include "screens/map/page/level_sprite.h"
#include "screens/social/widgets/avator_sprite.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr int kSteps = player::CopyInfo::kSteps;
constexpr std::array<engine::Vec2, kSteps> kStepPlaces{{{-140, -310}, {140, -215}, {-140, -85}}};
constexpr engine::Vec2 kCrownPlace{0, 118};
constexpr engine::Vec2 kUnderCrown{0, 10};
constexpr engine::Vec2 kCastlePlace{0, 190};
constexpr engine::Size kCastleSize{206, 290};
constexpr float kShineSide = 300;

constexpr engine::Vec2 kAboveButton{0, 84};
constexpr float kAvatarSide = 76;
constexpr float kWalkSeconds = 0.5F;
constexpr float kCrownPause = 0.8F;

// Step 2 puts the avatar at {140, -131}. Step 0 has no place, and `at` would throw.
engine::Vec2 avatarPlace(int step) {
    return step > kSteps ? kUnderCrown : kStepPlaces.at(static_cast<std::size_t>(step - 1)) + kAboveButton;
}

}  // namespace

CastleRoad::CastleRoad() {
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        _steps[i] = &placeAt(add<LevelSprite>(static_cast<int>(i) + 1), kStepPlaces[i]);
    }
    _castle = &addGroup(*this, kCastlePlace, kCastleSize);
    _shine = &addGlow(*this, kCrownPlace, kShineSide);
    // The callback is empty because the owner answers taps on the crown through isCrownAt.
    _crown = &addIconButton(*this, kCrownPlace, res::COPYCROWN, {});
    _crown->setClickedShader(ShaderKey::ButtonClickedBright);
    _avatar = &addAvatar(*this, {}, services().player.userData.identity.getFacebookInfo(), kAvatarSide);
}

void CastleRoad::showStep(int step) {
    for (LevelSprite* each : _steps) {
        each->setLocalLock({.lock = each->getLevel() > step, .isCur = each->getLevel() == step});
    }
    placeAt(*_avatar, avatarPlace(step));
}

// Needs a step of 2 or more, as the avatar stands on the one before. For the crown there is no
// button to lock, and the avatar waits at the last step.
void CastleRoad::showBefore(int step) {
    showStep(step);
    if (step <= kSteps) button(step).lock(true);
    placeAt(*_avatar, avatarPlace(step - 1));
}

void CastleRoad::walkTo(int step, Callback onArrived) {
    // At a step, `onArrived` is handed to the unlocking; at the crown it follows the lighting by
    // 0.8 seconds.
    const auto arrive = [this, step, onArrived = std::move(onArrived)] {
        if (step <= kSteps) return button(step).unLock(true, onArrived);
        setCrownLit(true);
        run(after(kCrownPause, onArrived));
    };
    _avatar->run(sequence(easeIn(moveTo(kWalkSeconds, avatarPlace(step))), call(arrive)));
}

void CastleRoad::setCrownLit(bool isLit) {
    _shine->setVisible(isLit);
    _crown->setTouchEffectEnabled(isLit);
    _crown->setFuncScaleEnabled(isLit);
    isLit ? _crown->FuncScale() : _crown->stopFuncScale();
}

// Locked steps are reported too, so the caller must compare the answer with the current step.
std::optional<int> CastleRoad::stepAt(engine::Vec2 world) const {
    for (const LevelSprite* step : _steps) {
        if (step->isInButton(world)) return step->getLevel();
    }
    return std::nullopt;
}

// The whole castle counts, from 45 to 335 in height, and not just the crown at 118.
bool CastleRoad::isCrownAt(engine::Vec2 world) const {
    return _castle->containsWorldPoint(world);
}

LevelSprite& CastleRoad::button(int step) const {
    return *_steps.at(static_cast<std::size_t>(step - 1));
}

}  // namespace screens
