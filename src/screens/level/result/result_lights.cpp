/*
 * Makes the moving light of a result popup: rays that grow and turn, and small spots that flash
 * around the panel. Twinkles creates its spots once, invisible, and each update restarts a few
 * idle ones at new places, so no nodes are made while it runs.
 */
#include "screens/level/result/result_lights.h"

#include <cmath>

#include "engine/runtime/director.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr float kRaysSide = 600;
constexpr int kSpots = 50;
constexpr float kFadeSeconds = 0.3F;
constexpr float kReachBeside = 400;
constexpr float kReachAbove = 200;

}  // namespace

void addBackLight(engine::Node& popup, engine::Vec2 at, bool isVictory) {
    auto& rays = addPicture(popup, at, isVictory ? res::ENERGYLIGHT : res::WHITELIGHT, kRaysSide);
    rays.setScale(0);
    rays.run(scaleTo(0.15F, 1.1F));
    rays.run(actionModel::getRepeatRotation());
}

Twinkles::Twinkles(engine::Size panelSize) : _panelSize(panelSize) {
    for (int i = 0; i < kSpots; ++i) {
        _light.push_back(&addPicture(*this, {}, res::SPOTLIGHT));
        _light.back()->setOpacity(0);
    }
    scheduleUpdate();
}

void Twinkles::update(float) {
    core::Random& random = services().random;
    for (int tries = random.between(6, 8); tries > 0; --tries) {
        engine::Node& spot = *random.pick(_light);
        // A spot with an action is still flashing or in its closing delay, so this draw is spent
        // and fewer spots may start in a frame.
        if (spot.actionCount() > 0) continue;
        spot.setScale(random.real(0.5F, 1));
        spot.setPosition(getPos());
        spot.run(sequence(fadeIn(kFadeSeconds), fadeOut(kFadeSeconds), delay(kFadeSeconds)));
    }
}

engine::Vec2 Twinkles::getPos() const {
    core::Random& random = services().random;
    const float x = random.real(-0.5F, 0.5F) * engine::director().visibleSize().width;
    // For a panel of 540 by 520, an x of 300 lies beside it and gets a y from 0 to 400; an x of
    // 100 lies over it and gets 260 to 460.
    if (std::abs(x) > _panelSize.width / 2) return {x, random.real(0, kReachBeside)};
    return {x, _panelSize.height / 2 + random.real(0, kReachAbove)};
}

}  // namespace screens
