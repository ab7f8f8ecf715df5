/*
 * Builds the player's services on devices that the rig owns and moves them on by hand. What dies
 * with the process sits in `Launch`, and what the device keeps sits in `Rig`, so a restart is a
 * matter of replacing the one and keeping the other. Time passes for the services through `step`.
 */
#include "rig/rig.h"

#include "frame/crash/crash_helper.h"
#include "frame/localization/localization_manager.h"
#include "frame/network/command_manager.h"
#include "platform/files/write_queue.h"

namespace rig {

namespace {

// Words and whole numbers are written out, and arguments of other types, such as handlers, are
// left out: `buy` with "gems" and 3 becomes "buy gems 3".
std::string describe(std::string_view method, const platform::BridgeArguments& arguments) {
    std::string text(method);
    for (const auto& argument : arguments) {
        if (const auto* word = std::get_if<std::string>(&argument)) text += ' ' + *word;
        if (const auto* number = std::get_if<std::int64_t>(&argument)) text += ' ' + std::to_string(*number);
    }
    return text;
}

// Returns the same bridge, so that it can be prepared inside the initializer of `deploy`, before
// anything is built on it.
platform::NativeBridge& withPhoneSide(platform::NativeBridge& bridge, Rig& rig) {
    using namespace platform::bridge_class;
    bridge.setObserver([&rig](std::string_view, std::string_view method, const platform::BridgeArguments& arguments) {
        rig.calls.push_back(describe(method, arguments));
        // Only a handler in first place is kept, and a later call of the same method replaces it.
        if (const auto* handler = arguments.empty() ? nullptr : std::get_if<platform::BridgeHandler>(&arguments[0])) {
            rig.handlers[std::string(method)] = *handler;
        }
    });
    bridge.define(DeviceHelper, "getPackageName", [] { return std::string(frame::kPackageName); });
    // Reads the member at the time of the call, so a test may change it while the services run.
    bridge.define(StatisticsUtil, "getDeviceInfo", [&rig] { return rig.deviceInfo; });
    return bridge;
}

}  // namespace

// Members are built in the order of their declaration, and later ones take references to earlier
// ones. Keep that order: it also makes `services` the first to be destroyed.
struct Rig::Launch {
    explicit Launch(Rig& rig)
        : preferences(rig.files, writes, platform::Preferences::read(rig.files)),
          deploy(rig.device.targetPlatform, withPhoneSide(bridge, rig)),
          localization(rig.device, "{}"),
          commands(rig.http, rig.files, frame::ServerUrls::from(rig.config)),
          crashHelper(commands, rig.clock),
          services({rig.config, rig.clock, rig.random, rig.files, preferences, writes, rig.iapHelper, bridge, deploy,
                    localization, commands, crashHelper, schedule},
                   rig.presenter) {}

    /// On virtual time, the writes of a step are done at its end.
    platform::WriteQueue writes{platform::WriteQueue::Mode::byHand};
    platform::Preferences preferences;
    platform::NativeBridge bridge;
    frame::DeployManager deploy;
    frame::LocalizationManager localization;
    frame::CommandManager commands;
    frame::CrashHelper crashHelper;
    frame::ScheduleManager schedule;
    player::Services services;
};

Rig::Rig() {
    // Has to come before the launch, which derives its server addresses from the configuration.
    // The domain `.invalid` is reserved and never resolves.
    config.useServer("http://server.invalid/");
    restart();
}

// Defined here because the unique_ptr needs the complete `Launch` to delete it.
Rig::~Rig() = default;

player::Services& Rig::services() const {
    return _launch->services;
}

// Answers come first, so the frame update already sees their effects, and the writes that either
// causes are done in the same step. Needs running services.
void Rig::step() {
    http.pump();
    _launch->bridge.pump();
    iapHelper.pump();
    _launch->schedule.updateFrame(core::kTickSeconds);
    _launch->writes.pump();
}

void Rig::stop() {
    // Goes before `files` is replaced, since the launch was built on it. Does nothing if the
    // services are already stopped.
    _launch.reset();
    // The next start is another process, which finds the folder afresh, with the faults that are asked of it.
    platform::FileFaults faults = files.faults();
    files = platform::FileUtil(folder.path());
    files.faults() = std::move(faults);
}

void Rig::restart() {
    stop();
    _launch = std::make_unique<Launch>(*this);
    services().start();
}

}  // namespace rig
