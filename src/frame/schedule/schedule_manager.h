#pragma once

#include <vector>

#include "core/lifetime.h"
#include "core/subscription.h"

namespace frame {

/// A service with work to do in every frame, whatever scene is on stage.
class FrameUpdateModule {
public:
    virtual ~FrameUpdateModule() = default;
    virtual void updateFrame(float dt) = 0;
};

/// The per-frame hub. It updates its modules in the order of their registration, of which the resource manager's is
/// the first.
class ScheduleManager {
public:
    /// The module is updated while the result lives. Adding one that is registered already does nothing.
    core::Subscription addFrameUpdateModule(FrameUpdateModule& module);
    void updateFrame(float dt);

private:
    bool isRegistered(const FrameUpdateModule* module) const;

    std::vector<FrameUpdateModule*> _updateModules;
    core::Lifetime _lifetime;
};

}  // namespace frame
