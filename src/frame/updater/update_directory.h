#pragma once

#include <string>

#include "frame/updater/app_version.h"

namespace frame {

struct Host;

/// The update directory, which patches build up and whose files stand before the package's, with its two work folders.
class UpdateDirectory {
public:
    static constexpr std::string_view RES_ROOT = "res/";
    static constexpr std::string_view SRC_ROOT = "src/";
    static constexpr std::string_view UPD_RELATIVEE_ROOT = ".upd_v2/";
    static constexpr std::string_view TMP_RELATIVEE_ROOT = ".tmp_v2/";
    static constexpr std::string_view TMP_UNZIP_RELATIVEE_ROOT = ".tmp_unzip_v2/";

    explicit UpdateDirectory(Host& host) : _host(host) {}

    std::string getSaveRoot() const;
    std::string getTmpSaveRoot() const;
    std::string getTmpUnzipRoot() const;
    std::string getUpdFlistPath() const;
    std::string getDownloadFlistPath() const;
    std::string getAppFlistPath() const;

    /// Whether it has a manifest, and is not being ignored.
    bool isInUse() const;
    /// Sets the search order: the update directory when it is in use, then the package.
    void resetSearchPath();
    /// Reads both manifests afresh.
    FlistVersionInfos getFlistVersionInfos() const;

    /// Removes it. If that fails it is ignored for the rest of the process, since it may be half gone.
    bool remove();
    void removeLegacyDirectory();

private:
    std::optional<AppVersion> versionIn(const std::string& flistPath) const;

    Host& _host;
};

}  // namespace frame
