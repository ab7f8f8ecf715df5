#pragma once

#include "core/current.h"
#include "engine/runtime/director.h"
#include "frame/config/settings.h"
#include "frame/crash/crash_helper.h"
#include "frame/deploy/deploy_manager.h"
#include "frame/host.h"
#include "frame/layout/screen.h"
#include "frame/localization/localization_manager.h"
#include "frame/network/command_manager.h"
#include "frame/resource/resource_files.h"
#include "frame/resource/resource_manager.h"
#include "frame/schedule/schedule_manager.h"
#include "frame/ui/key_dispatcher.h"
#include "platform/bridge/native_bridge.h"

namespace frame {

/// The engine and the services of the frame for one launch of the game, in their start-up order. They find their
/// files along the host's search order.
class Services {
public:
    explicit Services(Host& host);
    ~Services();

    /// Makes these the services, and their director the engine, that nodes reach.
    void activate() const;
    /// Between two frames: delivers the answers of servers and of the phone side.
    void deliverCallbacks();
    /// Ends the application after this frame.
    void quit() { host.launch.quitRequested = true; }

    Host& host;
    platform::NativeBridge bridge;
    DeployManager deployManager;
    Screen screen;
    ResourceFiles resourceFiles;
    engine::Director director;
    ResourceManager resourceManager;
    LocalizationManager localization;
    CommandManager commands;
    CrashHelper crashHelper;
    ScheduleManager scheduleManager;
    KeyDispatcher keyDispatcher;
    Settings settings;
    /// Holds what stays loaded for the whole launch.
    ResourceKey alwaysResourceKey;
    /// The version of the copy of the game's data that is running.
    const AppVersion version;
    /// The distribution channel, for crash reports.
    std::string channel;

private:
    void reportError(const std::string& message);

    core::Subscription _resourceUpdates;
    core::Subscription _frameUpdates;
    core::Current<Services> _current{*this};
};

/// The current services.
inline Services& services() {
    return core::Current<Services>::get();
}

}  // namespace frame
