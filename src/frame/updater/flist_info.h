#pragma once

#include <string_view>

#include "frame/updater/app_version.h"

namespace platform {
class FileUtil;
}

namespace frame {

/// The manifest of one copy of the game's data, in its "src/" folder.
inline constexpr std::string_view FLIST = "flist.json";
/// The manifest that a patch carries, which holds once it is applied.
inline constexpr std::string_view DOWNLOAD_FLIST = "flist_download.json";

/// A manifest. One that can't be read is not valid, and has the version 0, 0, 0.
struct FlistInfo {
    bool isValid = false;
    AppVersion version;
    /// Part of the format; nothing acts on these two.
    bool needRestart = false;
    bool needRelaunch = false;

    /// The manifest of the running copy: the first along the search order.
    static FlistInfo createWithRequire(const platform::FileUtil& files);
    static FlistInfo createWithFullPath(const platform::FileUtil& files, const std::string& path);
};

}  // namespace frame
