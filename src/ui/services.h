#pragma once

#include "core/current.h"
#include "core/random.h"
#include "ui/controls/button_gates.h"
#include "ui/hub/custom_manager.h"
#include "ui/hub/map_change_model.h"
#include "ui/looks/shader_manager.h"
#include "ui/sound/audio_manager.h"

namespace engine {
class Director;
}
namespace frame {
class Services;
}
namespace player {
class Services;
}

namespace ui {

/// Everything that a screen can reach: the layers below, which must outlive this, and the kit's own services.
class Services {
public:
    Services(engine::Director& engineDirector, frame::Services& frameServices, player::Services& playerServices,
             std::uint64_t seed);

    /// Makes these the services that `services()` answers, when several games take turns in one process.
    void activate() const { _current.activate(); }

    engine::Director& director;
    frame::Services& frame;
    player::Services& player;

    /// For chance that only changes how things look.
    core::Random random;
    ButtonGates gates;
    MapChangeModel mapChangeModel{player};
    ShaderManager shaderManager;
    CustomManager customManager;
    AudioManager audioManager;

private:
    core::Current<Services> _current{*this};
};

/// Those of the running game.
inline Services& services() {
    return core::Current<Services>::get();
}

}  // namespace ui
