/*
 * Adds a particle effect as a child in the middle of a picture and sets its duration to endless;
 * the two public functions differ only in the effect they pass on.
 */
#include "ui/kit/sparkle.h"

#include <string_view>

#include "engine/particles/particle_system.h"
#include "res/hud.h"
#include "ui/kit/placing.h"

namespace ui {
namespace {

void addEndless(engine::Node& picture, std::string_view particles) {
    placeAt(picture.add<engine::ParticleSystem>(particles), {}).setDuration(engine::kEndless);
}

}  // namespace

void addSparkle(engine::Node& picture) {
    addEndless(picture, res::particle::dengluhedaoju_xingxing);
}

void addShopSparkle(engine::Node& picture) {
    addEndless(picture, res::particle::shangdian_xingxing);
}

}  // namespace ui
