#include "ui/kit/sparkle.h"

#include "engine/particles/particle_system.h"
#include "res/hud.h"
#include "ui/kit/placing.h"

namespace ui {

void addSparkle(engine::Node& picture) {
    placeAt(picture.add<engine::ParticleSystem>(res::particle::dengluhedaoju_xingxing), {})
        .setDuration(engine::kEndless);
}

}  // namespace ui
