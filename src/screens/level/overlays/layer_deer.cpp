/*
 * Plays a scene of fixed length from two actions that the constructor starts side by side: one
 * launches the deer at intervals, the other ends the scene. Neither waits for the other, so their
 * times have to fit. Each deer removes itself after its flight.
 */
#include "screens/level/overlays/layer_deer.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "res/board.h"
#include "res/hud.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr int kDeer = 5;
constexpr float kLaunchInterval = 0.8F;
// The fifth deer starts after 4 * 0.8 = 3.2 s and flies for 4 s, so it is gone at 7.2 s. A change
// to the count, the interval or the flight needs a change here.
constexpr float kSceneSeconds = 7.4F;

constexpr engine::Vec2 kLaunchPlace{270, 320};
constexpr float kLaunchTilt = -30;
constexpr float kLaunchScale = 0.2F;
constexpr float kGrowSeconds = 3;
constexpr float kFlightSeconds = 4;
constexpr float kFlightDegrees = 120;
/// Undoes most of the turn that the flight gives a deer, so that it stays on its feet.
constexpr float kRightingDegrees = -85;

}  // namespace

LayerDeer::LayerDeer(Callback onDone) : _onDone(std::move(onDone)) {
    services().audioManager.playAudioByKey(core::AudioType::chrismasDeer);
    run(repeat(sequence(call([this] { launchDeer(); }), delay(kLaunchInterval)), kDeer));
    run(after(kSceneSeconds, [this] { finish(); }));
}

// The outer node flies the arc while the inner one grows and turns, so the two turns add up: -30 +
// 120 - 85 leaves a deer tilted by only 5 degrees at the end.
void LayerDeer::launchDeer() {
    engine::Node& flight = addGroup(*this, kLaunchPlace);
    engine::Node& deer = addGroup(flight, {});
    deer.add<engine::ParticleSystem>(res::particle::deer_smoke).setPosition(-80, -50);
    deer.add<engine::ParticleSystem>(res::particle::deer_snow).setPosition(100, -20);
    deer.add<engine::Animation>(res::anim::lu_guochang).play("play", true);
    deer.setRotation(kLaunchTilt);
    deer.setScale(kLaunchScale);
    deer.run(together(scaleTo(kGrowSeconds, 1), rotateBy(kFlightSeconds, kRightingDegrees)));
    // The centre lies at the launch height with x at 0, which makes the arc's radius 270.
    flight.run(sequence(orbitBy(kFlightSeconds, {0, flight.position().y}, kFlightDegrees), removeSelf()));
}

void LayerDeer::finish() {
    removeFromParent();
    services().audioManager.resumeBgm();
    services().customManager.decLayerGray();
    // Comes last, so the callback finds the music resumed and the dimmer lowered. It may be empty.
    if (_onDone) _onDone();
}

}  // namespace screens
