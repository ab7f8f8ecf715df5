#pragma once

#include "boardview/registries/armature_manager.h"
#include "boardview/registries/object_manager.h"
#include "boardview/registries/particle_manager.h"
#include "boardview/registries/spine_model.h"
#include "core/current.h"

namespace boardview {

/// The registries that outlive a level. They hold nodes, so they must go before the director does.
class Services {
public:
    /// Makes these the services that `services()` answers, when several games take turns in one process.
    void activate() const { _current.activate(); }

    ArmatureManager armatureManager;
    ObjectManager objectManager;
    ParticleManager particleManager;
    SpineModel spineModel;

private:
    core::Current<Services> _current{*this};
};

/// Those of the running game.
inline Services& services() {
    return core::Current<Services>::get();
}

}  // namespace boardview
