/*
 * Builds the paths of the update directory and the package, and decides which of the two the
 * game's files come from. The manifest marks the update directory as usable: isInUse() looks for
 * it, and both the search order and the reported versions follow from that. A search order once
 * set stays until resetSearchPath() runs again, even if the directory is removed meanwhile.
 */
#include "frame/updater/update_directory.h"

#include "core/log.h"
#include "frame/host.h"
#include "frame/updater/flist_info.h"

namespace frame {
namespace {

constexpr std::string_view kLegacyDirectory = ".upd";

// Adds no separators, so each folder must bring its own closing slash: "x/", "src/" and "f" give
// "x/src/f".
std::string join(std::string folder, std::string_view part, std::string_view name = {}) {
    return folder.append(part).append(name);
}

}  // namespace

std::string UpdateDirectory::getSaveRoot() const {
    return join(_host.files.getWritablePath(), UPD_RELATIVEE_ROOT);
}

std::string UpdateDirectory::getTmpSaveRoot() const {
    return join(_host.files.getWritablePath(), TMP_RELATIVEE_ROOT);
}

std::string UpdateDirectory::getTmpUnzipRoot() const {
    return join(_host.files.getWritablePath(), TMP_UNZIP_RELATIVEE_ROOT);
}

std::string UpdateDirectory::getUpdFlistPath() const {
    return join(getSaveRoot(), SRC_ROOT, FLIST);
}

std::string UpdateDirectory::getDownloadFlistPath() const {
    return join(getSaveRoot(), SRC_ROOT, DOWNLOAD_FLIST);
}

std::string UpdateDirectory::getAppFlistPath() const {
    return join(_host.packageFolder, SRC_ROOT, FLIST);
}

bool UpdateDirectory::isInUse() const {
    return !_host.launch.ignoresUpd && _host.files.isFileExist(getUpdFlistPath());
}

void UpdateDirectory::resetSearchPath() {
    core::logLine("clear search path");
    std::vector<std::string> folders;
    // Four folders when the update directory is in use, otherwise the package's two.
    if (isInUse()) folders = {join(getSaveRoot(), RES_ROOT), join(getSaveRoot(), SRC_ROOT)};
    folders.push_back(join(_host.packageFolder, RES_ROOT));
    folders.push_back(join(_host.packageFolder, SRC_ROOT));
    for (const std::string& folder : folders) core::log("add search path {}", folder);
    _host.files.setSearchPaths(folders);
}

FlistVersionInfos UpdateDirectory::getFlistVersionInfos() const {
    return {.upd = isInUse() ? versionIn(getUpdFlistPath()) : std::nullopt, .app = versionIn(getAppFlistPath())};
}

// Absent means that there is no file. Whether a manifest that exists is valid is not told here.
std::optional<AppVersion> UpdateDirectory::versionIn(const std::string& flistPath) const {
    if (!_host.files.isFileExist(flistPath)) return std::nullopt;
    return FlistInfo::createWithFullPath(_host.files, flistPath).version;
}

bool UpdateDirectory::remove() {
    // The manifest goes first, so that what an interruption leaves is never taken for a whole copy.
    auto removed = _host.files.removeFile(getUpdFlistPath());
    if (removed) removed = _host.files.removeDirectory(getSaveRoot());
    if (removed) return true;
    core::log("ignore upd dir, {}", removed.error().message);
    // From here on isInUse() is false even if the manifest is still on disk, so a half-removed
    // copy is not put into the search path.
    _host.launch.ignoresUpd = true;
    return false;
}

void UpdateDirectory::removeLegacyDirectory() {
    // A failure is dropped without a log, and the next call tries again.
    std::ignore = _host.files.removeDirectory(join(_host.files.getWritablePath(), kLegacyDirectory));
}

}  // namespace frame
