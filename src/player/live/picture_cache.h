#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry/geometry.h"
#include "player/platform.h"

namespace player {

/// The pictures that servers send: posters and icons. They live in a folder of their own, under the last piece of
/// their URL, so no URL can name one of the game's files.
class PictureCache {
public:
    explicit PictureCache(const Platform& platform) : _platform(platform) {}

    /// Starts the download, unless the file is there and `force` is not set, and says at once where the file will be.
    /// It appears only if its digest is `md5`. Absent, and nothing is fetched, when the URL ends in no plain name.
    std::optional<std::string> download(const std::string& url, const std::string& md5, bool force);

    bool has(const std::string& path) const;
    /// Whether the file is there and its header says it fits in a slot of that many points, as the game draws it.
    static bool fits(const std::string& path, engine::Size slot);

private:
    const Platform& _platform;
};

}  // namespace player
