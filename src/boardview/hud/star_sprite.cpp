/*
 * A star animation with a small pool of lights that twinkle at random places over it, started by
 * startShine().
 */
#include "boardview/hud/star_sprite.h"

#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "res/hud.h"
#include "ui/services.h"

namespace boardview {
namespace {

/// The share of the star's box in which it sparkles.
constexpr float kSparkleSpread = 0.65F;
constexpr float kSparkleFade = 0.3F;
constexpr float kTryInterval = 0.1F;

}  // namespace

StarSprite::StarSprite() : Animation(res::anim::jiesuanbanyanshi) {
    for (Sprite*& light : _light) {
        light = &addSprite(*this, res::ENDSTARLIGHT);
        light->setOpacity(0);
    }
}

void StarSprite::startShine() {
    run(act::forever(act::after(kTryInterval, [this] { relightOne(); })));
}

void StarSprite::relightOne() {
    core::Random& random = ui::services().random;
    Sprite& light = *random.pick(_light);
    // A light still fading is left alone, so it does not jump in mid-sparkle; that try shows
    // nothing new.
    if (light.actionCount() > 0) return;
    // Gives 0.175 to 0.825 of the box, which keeps the lights off its edges.
    const auto spread = [&random] { return 0.5F + random.real(-kSparkleSpread, kSparkleSpread) / 2; };
    light.setScale(random.real(0.7F, 1));
    light.setPosition(contentSize().at({spread(), spread()}));
    light.run(act::sequence(act::fadeIn(kSparkleFade), act::fadeOut(kSparkleFade)));
}

}  // namespace boardview
