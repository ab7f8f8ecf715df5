/*
 * Runs the launch-time half and the background half of updating. start() loads the saved list,
 * applies ready patches from its front, then compares the manifests of the update directory and
 * the package; either step may request a relaunch and end the start. Later the server is asked for
 * newer patches, and its answer replaces the list and starts the downloader, whose results a later
 * start() applies. The flags in `_host.launch` steer both halves: once `ignoresUpd` is set,
 * neither start() nor a new request touches the patch list.
 */
#include "frame/updater/updater_manager.h"

#include "core/log.h"
#include "core/server_answers.h"
#include "frame/deploy/deploy_manager.h"
#include "frame/host.h"
#include "frame/network/command_manager.h"
#include "frame/updater/flist_info.h"
#include "frame/updater/patch_installer.h"
#include "frame/updater/patch_leftovers.h"
#include "frame/updater/update_info.h"

namespace frame {
namespace {

constexpr std::size_t kMaxUpdateInfoBytes = core::longestAnswer("resource.php");

}  // namespace

// `_downloader` is handed `_directory` and `_patchList`, so the class must go on declaring it
// after them.
UpdaterManager::UpdaterManager(Host& host, CommandManager& commands, const DeployManager& deployManager)
    : _host(host),
      _commands(commands),
      _deployManager(deployManager),
      _directory(host),
      _patchList(host.preferences),
      _downloader(host, commands, _directory, _patchList) {
    core::log("upd path {}", _directory.getUpdFlistPath());
    core::log("app path {}", _directory.getAppFlistPath());
    core::log("download flist path{}", _directory.getDownloadFlistPath());
}

// Patches are applied before versions are compared. Leftovers are cleared only when both checks
// let the launch go on, with the list then holding just what is still waiting.
bool UpdaterManager::start() {
    core::logLine("===start launcher===");
    if (!_host.launch.ignoresUpd) {
        _patchList.loadPatchStatus();
        if (checkApplyPatches()) {
            core::logLine("===apply patches, relaunch===");
            return false;
        }
        if (!checkVersions()) return false;
        clearPatchLeftovers(_host.files, _directory, _patchList.items);
    }
    _directory.removeLegacyDirectory();
    return true;
}

// Works from the front and stops at the first patch that cannot be applied now. With READY_APPLY,
// READY_APPLY, DOWNLOAD it applies two, keeps the third and returns true for the relaunch. With
// COPY or FAILED in front it applies nothing more and deletes the update directory. An empty list,
// or one whose front is still to be downloaded, returns false.
bool UpdaterManager::checkApplyPatches() {
    core::logLine("===check patches to apply===");
    std::vector<PatchItem>& items = _patchList.items;
    bool applied = false;
    bool failed = false;
    while (!items.empty() && !failed) {
        // The erase below invalidates this reference, so each round takes the front anew.
        PatchItem& item = items.front();
        if (item.status == PatchStatus::COPY || item.status == PatchStatus::FAILED) {
            core::logLine("There are interrupted or failed apply patch, delete upd to restore");
            failed = true;
        } else if (item.status != PatchStatus::READY_APPLY) {
            core::log("not finish patch item, stop apply.\t{}", item.fileName);
            break;
        } else if (PatchInstaller(_host.files, _directory, item).apply()) {
            items.erase(items.begin());
            applied = true;
        } else {
            failed = true;
        }
    }
    if (failed) core::logLine("apply or try apply again failed.");
    // Saved before any relaunch is requested, so that patches already applied are not applied a
    // second time.
    _patchList.savePatchStatus();

    if (failed) {
        core::logLine("apply patch failed, delete upd to restore.");
        deleteUpdAndRelaunch();
    } else if (applied) {
        restartLauncher();
    }
    return applied || failed;
}

bool UpdaterManager::checkVersions() {
    core::logLine("===check version in app and upd===");
    if (!_directory.isInUse()) {
        core::logLine("===no flist in upd directory===");
        // Files without a manifest are of no use and go too. If that fails, remove() sets
        // `ignoresUpd` and this launch goes on with the package.
        _directory.remove();
        _patchList.resetPatchStatus();
        return true;
    }
    const FlistInfo upd = FlistInfo::createWithFullPath(_host.files, _directory.getUpdFlistPath());
    const AppVersion app = FlistInfo::createWithFullPath(_host.files, _directory.getAppFlistPath()).version;
    core::log("check flist in app and upd, core app=\t{}\t, upd=\t{}", app.coreVersion, upd.version.coreVersion);
    core::log("check flist in app and upd, cpp app=\t{}\t, upd=\t{}", app.cppVersion, upd.version.cppVersion);
    core::log("check flist in app and upd, res app=\t{}\t, upd=\t{}", app.resVersion, upd.version.resVersion);
    // Equal versions keep the update directory. It goes when its manifest is invalid or the
    // package is newer.
    if (upd.isValid && !app.isVersionNewerThan(upd.version)) return true;
    core::logLine("===apk is newer, delete upd dir===");
    deleteUpdAndRelaunch();
    return false;
}

// `hasDeletedUpd` is set even when the removal failed, because onBrokenFlist() needs to know that
// deletion was already tried.
void UpdaterManager::deleteUpdAndRelaunch() {
    core::logLine("===delete upd and relaunch===");
    // While the directory is still there, a failed patch stays in the list to have the next run delete it.
    if (_directory.remove()) _patchList.resetPatchStatus();
    _host.launch.hasDeletedUpd = true;
    restartLauncher();
}

// Only sets a flag and returns, so the caller must stop its own work.
void UpdaterManager::restartLauncher() {
    _host.launch.relaunchRequested = true;
}

// Without a network the failure handler logs and stops, using up no retry. The callbacks hold a
// bare `this`, hence the `_lifetime` passed along with them.
void UpdaterManager::retrieveUpdateInfoFromServer() {
    if (_host.launch.ignoresUpd) return;
    if (!_commands.isNetworkAvailable()) {
        core::logLine("WIFI not available");
        return retrieveUpdateInfoFailed(-1, "");
    }
    const AppVersion local = FlistInfo::createWithRequire(_host.files).version;
    _commands.send(Command::form(_commands.urls().DYNAMIC_UPDATE_URL, kMaxUpdateInfoBytes)
                       .addParam("game", _deployManager.getGamePackageName())
                       .addParam("coreversion", local.coreVersion)
                       .addParam("cppversion", local.cppVersion)
                       .addParam("resversion", local.resVersion)
                       .onParsed(std::bind_front(&UpdaterManager::retrieveUpdateInfoSucceed, this))
                       .onFailed(std::bind_front(&UpdaterManager::retrieveUpdateInfoFailed, this)),
                   _lifetime);
}

// A reply that does not parse counts as a failed request and may be retried. The local manifest is
// read again here, and its validity is checked before its version is compared with the server's.
void UpdaterManager::retrieveUpdateInfoSucceed(const core::JsonReader& response) {
    const auto server = UpdateInfo::parse(response);
    if (!server) return retrieveUpdateInfoFailed(-1, server.error().message);
    const FlistInfo local = FlistInfo::createWithRequire(_host.files);
    if (!local.isValid) return onBrokenFlist();
    core::log("local core=\t{}\t, server core=\t{}", local.version.coreVersion, server->current.coreVersion);
    core::log("local cpp version=\t{}\t server cpp version=\t{}", local.version.cppVersion, server->current.cppVersion);
    refreshPatchesFromServer(local.version, *server);
}

// The first broken manifest costs the update directory and a relaunch. If it is still broken with
// that directory gone, giving up here prevents an endless chain of relaunches.
void UpdaterManager::onBrokenFlist() {
    if (_host.launch.hasDeletedUpd && !_directory.isInUse()) {
        // It is the package's own manifest, which no relaunch will mend.
        core::logLine("broken flist in app, ignore upd dir");
        _host.launch.ignoresUpd = true;
        return;
    }
    core::logLine("broken flist in upd, clear upd and relaunch");
    deleteUpdAndRelaunch();
}

// Asks again at once, without a delay. The counter is never reset, so the object makes at most
// three retries in its whole life: a first request that keeps failing is sent four times in all.
void UpdaterManager::retrieveUpdateInfoFailed(int errorCode, const std::string& errorMessage) {
    core::log("Retrieve update info failed errorCode=\t{}\t, errorMsg=\t{}", errorCode, errorMessage);
    if (!_commands.isNetworkAvailable()) return core::logLine("Retrieve update info failed, WIFI not available");
    if (_retrieveUpdateInfoRetryCount >= NETWORK_RETRY_COUNT)
        return core::logLine("retrieveUpdateInfoFailed retry max");
    core::log("There is unfinished download \t{}\t, try again", _commands.urls().DYNAMIC_UPDATE_URL);
    ++_retrieveUpdateInfoRetryCount;
    retrieveUpdateInfoFromServer();
}

// Only the resource version decides: with 12 here, a server at 12 changes nothing and one at 13
// goes on. A reply without `resources` keeps the present list, while an empty array clears it.
void UpdaterManager::refreshPatchesFromServer(const AppVersion& local, const UpdateInfo& server) {
    core::logLine("===update patch info from server===");
    core::log("local res version=\t{}\t, server res version=\t{}", local.resVersion, server.current.resVersion);
    if (server.current.resVersion <= local.resVersion) return;
    if (!server.resources) return core::logLine("no res to update");

    _patchList.resetPatchStatus();
    for (const PatchItem& item : *server.resources) {
        _patchList.items.push_back(item);
        core::log("Patch to download: [\t{}\t]=\t{}\t, md5=\t{}", _patchList.items.size(), item.fileName, item.md5);
    }
    _patchList.savePatchStatus();
    // What the former list left is of no more use, and the new chain downloads everything afresh.
    clearPatchLeftovers(_host.files, _directory, _patchList.items);
    // Must come after the clearing. The new items all have status NONE, so clearing keeps nothing
    // in the work folders and would take away files that a download had just put there.
    _downloader.start();
}

}  // namespace frame
