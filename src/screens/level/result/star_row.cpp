/*
 * Lays out three empty slots and plays the won stars into them from left to right. runStar only
 * schedules the landings; land then builds the sprite and passes on the caller's cues. The cues
 * are copied along the way, so the Cues object may go after the call, but whatever its callbacks
 * refer to must remain.
 */
#include "screens/level/result/star_row.h"

#include "boardview/hud/star_sprite.h"
#include "boardview/services.h"
#include "res/hud.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Vec2 kOuterPlace{136, -18};
constexpr float kOuterScale = 0.8F;
constexpr float kOuterTilt = 20;
constexpr float kStarInterval = 0.6F;

void land(engine::Node& slot, const StarRow::Cues& cues, bool isLast) {
    auto& star = placeAt(slot.add<boardview::StarSprite>(), {});
    star.play("play");
    star.onFrameEvent([&star, &slot, cues, isLast](std::string_view event) {
        if (event != "lizi") return;
        boardview::services().particleManager.createParticle(res::particle::bonusstar, star.position(), 1, slot);
        star.startShine();
        services().audioManager.playAudioByKey(core::AudioType::win_star);
        if (cues.starLanded) cues.starLanded();
        if (isLast && cues.lastStarLanded) cues.lastStarLanded();
    });
    if (isLast && cues.finished) star.onComplete(cues.finished);
}

}  // namespace

StarRow::StarRow() {
    // The side runs through -1, 0 and 1: the outer slots sit at -136 and 136, lowered, smaller and
    // tilted outwards, the middle one upright.
    float side = -1;
    for (engine::Node*& slot : _slots) {
        const bool isOuter = side != 0;
        slot = &addPicture(*this, {side * kOuterPlace.x, isOuter ? kOuterPlace.y : 0}, res::STARTRANSPARENT);
        slot->setScale(isOuter ? kOuterScale : 1);
        slot->setRotation(side * kOuterTilt);
        ++side;
    }
}

void StarRow::runStar(int stars, const Cues& cues) {
    float wait = 0;
    for (engine::Node* slot : _slots) {
        // With two stars, the first lands at once with isLast false and the second after 0.6
        // seconds with isLast true. The count must not exceed the three slots, or isLast would
        // stay false throughout.
        if (stars-- <= 0) return;
        run(engine::act::after(wait, [slot, cues, isLast = stars == 0] { land(*slot, cues, isLast); }));
        wait += kStarInterval;
    }
}

}  // namespace screens
