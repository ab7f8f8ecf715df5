#pragma once

#include "frame/updater/patch_downloader.h"
#include "frame/updater/update_directory.h"

namespace frame {

class DeployManager;
struct UpdateInfo;

/// The launcher. It decides which copy of the game's data runs, the package's or the update directory's, and fetches
/// patches in the background for the next launch. See docs/patches.md.
class UpdaterManager {
public:
    static constexpr int NETWORK_RETRY_COUNT = 3;

    UpdaterManager(Host& host, CommandManager& commands, const DeployManager& deployManager);

    /// Applies the patches that are ready and checks the update directory. False when that changed the files that
    /// this launch runs on: a relaunch is then requested, and the game must not be entered.
    bool start();
    /// Asks the update server for patches; the answer comes while the game runs.
    void retrieveUpdateInfoFromServer();
    /// Requests a relaunch, which happens between two frames.
    void restartLauncher();

private:
    bool checkApplyPatches();
    bool checkVersions();
    void deleteUpdAndRelaunch();
    void retrieveUpdateInfoSucceed(const core::JsonReader& response);
    void retrieveUpdateInfoFailed(int errorCode, const std::string& errorMessage);
    void onBrokenFlist();
    void refreshPatchesFromServer(const AppVersion& local, const UpdateInfo& server);

    Host& _host;
    CommandManager& _commands;
    const DeployManager& _deployManager;
    UpdateDirectory _directory;
    PatchList _patchList;
    PatchDownloader _downloader;
    int _retrieveUpdateInfoRetryCount = 0;
    core::Lifetime _lifetime;
};

}  // namespace frame
