/*
 * Builds the bottle from layered pictures and moves its water, fish and shine. The water and the
 * small fish sit inside a stencil clip, so showing a level means just sliding them up or down.
 * playShine hides the bottle behind an animation, and clear brings the bottle back while that
 * animation plays its ending. Taps go to onTap, whose answer decides whether the bottle shakes.
 */
#include "boardview/hud/bottle_sprite.h"

#include "boardview/motion/function_model.h"
#include "engine/animation/animation.h"
#include "engine/events/events.h"
#include "engine/graphics/shader.h"
#include "engine/scene/clip.h"
#include "engine/scene/sprite.h"
#include "res/hud.h"
#include "res/ui.h"
#include "ui/kit/text.h"
#include "ui/services.h"

namespace boardview {
namespace {

constexpr float kEmptySurface = -45;
constexpr float kFullSurface = 40;
constexpr float kLowestFish = -20;
constexpr float kFlowPeriod = 8;
constexpr Vec2 kShinePlace{0, -74};

engine::Shader* flow() {
    return ui::services().shaderManager.getGLProgram(ui::ShaderKey::move);
}

}  // namespace

BottleSprite::BottleSprite(std::function<bool()> onTap) : _bottle(add()) {
    // Has to come before setPercent, which uses the _streak and _fish set there, and before the
    // glass, so that the glass is drawn over the water.
    addWater();
    const Sprite& glass = addSprite(_bottle, res::BOTTLE1);
    setPercent(0);
    scheduleUpdate();
    const auto began = [&glass](const engine::Touch& touch) {
        const bool takes = ui::services().gates.staticCommonControlOpen && glass.containsWorldPoint(touch.location);
        return takes ? engine::Claim::swallow : engine::Claim::ignore;
    };
    const auto ended = [this, onTap = std::move(onTap)](const engine::Touch&) {
        // The shake runs on _bottle, so a tap during it is dropped without asking onTap.
        if (_bottle.actionCount() == 0 && !onTap()) playShake();
    };
    keep(engine::events().onTouch(*this, {.began = began, .ended = ended}));
}

void BottleSprite::addWater() {
    addSprite(_bottle, res::BOTTLE_BACK);
    auto& inside = _bottle.add<engine::StencilClip>(std::make_unique<Sprite>(res::WATERSHAPE));
    // Parts of the stencil picture with an alpha up to 0.05 don't count, so the water stays within
    // the bottle's inner shape.
    inside.setAlphaThreshold(0.05F);
    _streak = &inside.add();
    Sprite& water = addSprite(*_streak, res::BOTTLE_WATER, {0, -6});
    water.setAnchor(engine::anchor::kTop);
    addSprite(*_streak, res::WATERSTREAK).setShader(flow());
    _fish = &addSprite(inside, res::BOTTLE_FISH1);
}

void BottleSprite::setPercent(float fraction) {
    // A fraction of 0.5 puts the surface at -2.5 and the fish at -10.
    _streak->setPositionY(engine::mix(kEmptySurface, kFullSurface, fraction));
    _fish->setPositionY(engine::mix(kLowestFish, 0.F, fraction));
}

void BottleSprite::update(float seconds) {
    // Wraps after 8 seconds, so the uniform runs from 0 towards 1 and starts again: 7.9 plus 0.2
    // becomes 0.1.
    _dx = std::fmod(_dx + seconds, kFlowPeriod);
    flow()->setUniform("dx", _dx / kFlowPeriod);
}

void BottleSprite::playShine() {
    _bottle.setVisible(false);
    Animation& shine = add<Animation>(res::anim::SPINE_SKELETON);
    shine.setPosition(kShinePlace);
    playThen(shine, "chuxian", [&shine] {
        shine.play("xunhuan");
        shine.playOver("texiao");
    });
    _shine = &shine;
    leapFish();
}

void BottleSprite::leapFish() {
    using namespace engine::act;
    // The leaper is a child of this node, so the parent's centre is turned into this node's space.
    // The bottle must therefore already have a parent.
    const Vec2 middle = parent()->contentSize().center() - position();
    Node& leaper = addAt(1);
    Sprite& glow = addSprite(leaper, res::ENERGYLIGHT);
    glow.setScale(0);
    glow.run(forever(rotateBy(1, 90)));
    // These steps add up to 1.8 seconds, so the glow is gone just as the fish turns back, after
    // 0.5 of flight and 1.3 of waiting.
    glow.run(sequence(delay(0.4F), scaleTo(0.3F, 0.5F), delay(0.9F), scaleTo(0.2F, 0)));
    addSprite(leaper, res::BOTTLE_FISH2);
    const Action tilt = sequence(rotateBy(0.25F, 30), rotateBy(0.25F, -30));
    leaper.run(sequence(together(moveTo(0.5F, middle), scaleTo(0.5F, 1.8F), tilt), delay(1.3F),
                        together(moveTo(0.5F, {}), scaleTo(0.5F, 1)), removeSelf()));
}

void BottleSprite::clear() {
    playSound(AudioType::waterDrop);
    _bottle.setVisible(true);
    // Taking the handle out first means that a second call doesn't play the ending again.
    if (const auto shine = std::exchange(_shine, {})) playAndRemove(*shine, "xiaoshi");
}

void BottleSprite::playShake() {
    using namespace engine::act;
    // The turns add up to zero (20 - 30 + 15 - 10 + 5), so the bottle ends upright after 0.75
    // seconds.
    _bottle.run(sequence(rotateBy(0.15F, 20), rotateBy(0.3F, -30), rotateBy(0.15F, 15), rotateBy(0.1F, -10),
                         rotateBy(0.05F, 5)));
    ui::services().customManager.addLayerSendTip(ui::text(res::text::bottle_tip));
}

}  // namespace boardview
