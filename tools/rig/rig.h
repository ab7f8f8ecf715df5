#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/log.h"
#include "core/random.h"
#include "frame/config/app_config.h"
#include "platform/bridge/iap_helper.h"
#include "platform/device.h"
#include "platform/files/file_util.h"
#include "platform/files/temporary_folder.h"
#include "platform/http/scripted_http.h"
#include "player/services.h"
#include "rig/recording_presenter.h"

namespace rig {

/// The player's services without engine or screens, on virtual time and in a data folder of their own: for tests,
/// benchmarks and fuzzers. The public members stand for the device, and outlive a restart.
class Rig {
public:
    /// Starts the services.
    Rig();
    ~Rig();

    player::Services& services() const;
    player::UserData& userData() const { return services().userData; }
    /// What the running services stand on.
    const player::Platform& below() const { return services().platform; }

    /// Delivers what servers and the phone side have answered, then runs the per-frame hub.
    void step();
    /// Ends the services as quitting does.
    void stop();
    /// Stops the services if they run, and starts new ones on the same data folder.
    void restart();

    std::string savePath() const { return files.getWritablePath() + std::string(player::SaveFile::fileName); }
    /// The envelope of a device without a device id.
    player::SaveEnvelope envelope() const { return {config.saltDefault + config.saltWord, config.cipherKey}; }

    platform::TemporaryFolder folder;
    platform::FileUtil files{folder.path()};
    core::ManualClock clock;
    core::Random random{1};
    frame::AppConfig config;
    platform::Device device;
    platform::ScriptedHttp http;
    platform::IAPHelper iapHelper;
    RecordingPresenter presenter;
    /// What the phone side says of the device.
    std::string deviceInfo;

    /// Each call to the phone side, as its method and its arguments joined by spaces.
    std::vector<std::string> calls;
    /// The callback that the game has handed to the phone side, by the name of its setter.
    std::map<std::string, platform::BridgeHandler> handlers;
    std::vector<std::string> logLines;

private:
    struct Launch;

    core::LogRedirect _log{[this](std::string_view line) { logLines.emplace_back(line); }};
    std::unique_ptr<Launch> _launch;
};

}  // namespace rig
