/*
 * Draws a door for the state it is given and can later open it. The state is not stored: only the
 * gated door keeps a handle to its padlock, and that handle decides whether `unlockDoor` has a
 * padlock to fade first. Either way `swingOpen` replaces the pictures with the opening animation,
 * then the portal, and reports back last.
 */
#include "screens/map/page/map_door.h"

#include "engine/animation/animation.h"
#include "res/map.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;

constexpr engine::Size kSize{120, 130};
constexpr engine::Vec2 kSignPlace{0, 30};
constexpr engine::Vec2 kPadlockPlace{0, -10};
constexpr float kPadlockSide = 50;
constexpr float kPadlockFadeSeconds = 0.2F;

// The turns add up to zero (30 - 50 + 30 - 10), so the padlock does not drift askew however often
// this repeats.
engine::Action wobble() {
    return forever(
        sequence(delay(2), rotateBy(0.1F, 30), rotateBy(0.2F, -50), rotateBy(0.1F, 30), rotateBy(0.05F, -10)));
}

}  // namespace

MapDoor::MapDoor(State state) {
    setContentSize(kSize);
    if (state == State::open) {
        addPortal();
    } else if (state == State::comingSoon) {
        ui::addPicture(*this, kSignPlace, res::COMINGSOON);
    } else {
        // Shared by the closed, gated and barred states; the last two get their padlock on top of
        // it below.
        ui::addPicture(*this, {}, res::GUANKA_LOCKED);
    }
    if (state == State::barred) ui::addPicture(*this, kPadlockPlace, res::GREYLOCK, kPadlockSide);
    if (state == State::gated) {
        _padlock = ui::addPicture(*this, kPadlockPlace, res::LOCK, kPadlockSide);
        _padlock->run(wobble());
    }
}

void MapDoor::unlockDoor(ui::Callback done) {
    if (!_padlock) return swingOpen(std::move(done));
    _padlock->run(sequence(fadeOut(kPadlockFadeSeconds), removeSelf(),
                           call([this, done = std::move(done)] { swingOpen(done); })));
}

void MapDoor::addPortal() {
    ui::placeAt(add<engine::Animation>(res::anim::transdoor), {}).play("play");
}

void MapDoor::swingOpen(ui::Callback done) {
    ui::services().audioManager.playAudioByKey(core::AudioType::unlock);
    // Clears the closed picture, so that the opening animation does not play over it.
    removeAllChildren();
    auto& opening = ui::placeAt(add<engine::Animation>(res::anim::csmcs), {});
    opening.onComplete([this, &opening, done = std::move(done)] {
        opening.removeFromParent();
        addPortal();
        done();
    });
    opening.play("play");
}

}  // namespace screens
