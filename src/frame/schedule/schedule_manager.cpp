/*
 * Keeps a list of modules and passes each frame's time to them in order of registration.
 */
#include "frame/schedule/schedule_manager.h"

#include <algorithm>

namespace frame {

core::Subscription ScheduleManager::addFrameUpdateModule(FrameUpdateModule& module) {
    // A duplicate gets an empty subscription, so dropping it doesn't end the first registration.
    if (isRegistered(&module)) return {};
    _updateModules.push_back(&module);
    return core::Subscription(_lifetime.guard([this, &module] { std::erase(_updateModules, &module); }));
}

void ScheduleManager::updateFrame(float dt) {
    // Modules may come and go during the walk.
    for (FrameUpdateModule* module : std::vector(_updateModules)) {
        // Tests the pointer without following it, since a module removed earlier in this walk may
        // be destroyed already.
        if (isRegistered(module)) module->updateFrame(dt);
    }
}

bool ScheduleManager::isRegistered(const FrameUpdateModule* module) const {
    return std::ranges::find(_updateModules, module) != _updateModules.end();
}

}  // namespace frame
