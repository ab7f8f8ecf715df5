#include "app/launch/run.h"

#include <fmt/core.h>

#include <future>

#include "app/application.h"
#include "app/launch/network.h"
#include "app/launch/options.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/late_audio_device.h"
#include "engine/host/window.h"
#include "frame/host.h"
#include "platform/environment.h"
#include "platform/files/folder_lock.h"
#include "platform/preferences.h"
#include "player/save/data_manager.h"

namespace app {
namespace {

/// How long the last requests, such as the upload of the last save, may hold up the exit.
constexpr core::Milliseconds kFarewellTime = 1000;
constexpr const char* kIconFile = "res/images/app/APP_ICON.png";
/// Opening the sound system can take a tenth of a second, which the first frame does not wait for.
constexpr std::int64_t kFramesBeforeSound = 1;

core::Result<frame::AppConfig> loadConfig(const platform::FileUtil& files, const Options& options) {
    if (!options.configFile) return frame::AppConfig();
    const auto text = files.readFile(*options.configFile, platform::FileUtil::kLargestResource);
    if (!text) return text.error();
    auto config = frame::AppConfig::parse(*text);
    if (!config) return core::Error{fmt::format("{}: {}", *options.configFile, config.error().message)};
    return config;
}

core::Result<platform::FileUtil> openDataFolder(const Options& options) {
    const core::Result<std::string> folder = options.dataDir ? *options.dataDir : platform::defaultDataFolder();
    if (!folder) return folder.error();
    platform::FileUtil files(*folder);
    const auto prepared = files.prepareWritableFolder();
    // A folder that is there may hold the player's progress, which can still be played, as an unreadable save is.
    if (!prepared && !files.isDirectoryExist(files.getWritablePath())) return prepared.error();
    if (!prepared) files.keepWritableFolder(prepared.error().message);
    return files;
}

/// Preferences or a save that can't be read keep the folder, as the game will find when it reads them. That must
/// be known before the server makes its database, or anything else is made there.
void inspectDataFolder(platform::FileUtil& files, const frame::AppConfig& config,
                       const platform::Preferences::Values& stored) {
    // The save's envelope needs only the device's id, so the preferences are not read a second time for it.
    const auto found = stored.find(player::DataManager::GLIMMEROW_ANDROID_DEVICE_ID_KEY);
    const std::string_view deviceId = found == stored.end() ? std::string_view() : found->second;
    player::SaveFile(files).inspect(player::DataManager::envelopeFor(deviceId, config));
}

core::Result<std::string> findPackage(const platform::FileUtil& files) {
    const std::string folder = platform::packageFolder();
    if (files.isDirectoryExist(folder + "res")) return folder;
    return core::Error{fmt::format("cannot find the game's resources in {}res", folder)};
}

core::Result<std::unique_ptr<engine::Window>> openWindow(const Options& options, const std::string& packageFolder) {
    auto window = engine::Window::open({.title = "Zentrik", .size = options.size});
    if (!window) return window;
    if (const auto icon = engine::Image::load(packageFolder + kIconFile)) (*window)->setIcon(*icon);
    return window;
}

core::Result<> runFrames(frame::Host& host, engine::Window& window, std::optional<std::int64_t> frameLimit,
                         engine::LateAudioDevice& sound) {
    Application application(host);
    if (auto launched = application.launch(); !launched) return launched;
    for (std::int64_t frames = 0; frames != frameLimit && !host.launch.quitRequested; ++frames) {
        if (frames == kFramesBeforeSound) sound.open(engine::openAudioDevice());
        if (auto running = application.betweenFrames(); !running) return running;
        if (!window.runFrame(application.director())) break;
    }
    return {};
}

}  // namespace

core::Result<> run(const Options& options) {
    auto files = openDataFolder(options);
    if (!files) return files.error();
    const auto lock = platform::FolderLock::acquire(*files);
    if (!lock) return lock.error();
    if (!*lock) files->keepWritableFolder(fmt::format("{} holds no lock", platform::FolderLock::kFileName));
    // The largest preferences take a few hundred milliseconds to read, so they are read while the window opens, with a
    // copy of the folder's gate. Preferences that can't be read keep the folder too, which must be known before the
    // server makes its database.
    auto reading = std::async(std::launch::async, [gate = *files] { return platform::Preferences::find(gate); });
    auto config = loadConfig(*files, options);
    if (!config) return config.error();
    const auto package = findPackage(*files);
    if (!package) return package.error();
    const auto window = openWindow(options, *package);
    if (!window) return window.error();
    auto preferences = platform::Preferences::take(*files, reading.get());
    inspectDataFolder(*files, *config, preferences);

    engine::LateAudioDevice sound;
    const core::SystemClock clock;
    const Network network(options, *config, *package, *files, clock);
    frame::Host host{
        .config = *config,
        .packageFolder = *package,
        .files = *files,
        .http = network.http(),
        .clock = clock,
        .random = core::Random(core::Random::freshSeed()),
        .device = {.language = options.language.value_or(platform::localeLanguage())},
        .frameSize = (*window)->size(),
        .renderer = &(*window)->renderer(),
        .audioDevice = &sound,
        .storedPreferences = std::move(preferences),
    };
    auto outcome = runFrames(host, **window, options.frames, sound);
    platform::pumpUntilIdle(network.http(), kFarewellTime);
    return outcome;
}

}  // namespace app
