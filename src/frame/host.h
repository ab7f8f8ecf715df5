#pragma once

#include <optional>
#include <string>

#include "core/clock.h"
#include "core/random.h"
#include "engine/graphics/image.h"
#include "frame/config/app_config.h"
#include "platform/bridge/iap_helper.h"
#include "platform/device.h"
#include "platform/files/file_util.h"
#include "platform/files/write_queue.h"
#include "platform/preferences.h"

namespace engine {
class AudioDevice;
class Renderer;
}  // namespace engine

namespace platform {
class HttpManager;
}

namespace frame {

/// What one launch of the game leaves for the main loop and for the next launch.
struct LaunchState {
    /// The main loop acts on these two between frames.
    bool relaunchRequested = false;
    bool quitRequested = false;
    /// The update directory was deleted once already.
    bool hasDeletedUpd = false;
    /// The update directory can't be mended, so the game stays on the package's copy and takes no patches.
    bool ignoresUpd = false;
};

/// The device as the game sees it: everything that outlives a relaunch. What it refers to must outlive it.
struct Host {
    AppConfig config;
    /// Holds the package's "res/" and "src/". Ends in "/".
    std::string packageFolder;
    platform::FileUtil files;
    platform::HttpManager& http;
    const core::Clock& clock;
    /// The chance of the meta game, and the source of each level's seed.
    core::Random random;
    platform::Device device;
    engine::PixelSize frameSize;
    /// Without these the game draws nothing, and is silent.
    engine::Renderer* renderer = nullptr;
    engine::AudioDevice* audioDevice = nullptr;

    /// Every file that the game changes as it plays goes through it, the save and the preferences, in the order of
    /// the changes. It ends after the game, with the writes that the game left.
    platform::WriteQueue writes{};
    /// What the preferences file held, if it was read before the host was made; otherwise it is read here.
    std::optional<platform::Preferences::Values> storedPreferences{};
    platform::Preferences preferences{
        files, writes, storedPreferences ? std::move(*storedPreferences) : platform::Preferences::read(files)};
    platform::IAPHelper iapHelper{};
    LaunchState launch{};
};

}  // namespace frame
