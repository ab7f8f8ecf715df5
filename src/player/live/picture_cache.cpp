/*
 * Maps a picture's URL to a path in the writable folder, starts its download when needed, and
 * checks whether the finished file can be shown. The path is known before the file exists, so
 * callers ask has or fits again later.
 */
#include "player/live/picture_cache.h"

#include "engine/graphics/image.h"
#include "engine/graphics/pictures.h"
#include "frame/network/command_manager.h"
#include "platform/files/file_util.h"
#include "platform/files/path.h"

namespace player {

std::optional<std::string> PictureCache::download(const std::string& url, const std::string& md5, bool force) {
    const std::string name(platform::getFileNameFromPath(url));
    if (!platform::isPlainFileName(name)) return std::nullopt;
    const std::string path = _platform.files.getWritablePath() + "pictures/" + name;
    // Without `force`, a file already at that path is kept and its digest is not compared.
    if (force || !has(path)) _platform.commands.download(frame::DownloadCommand(url, md5, path));
    return path;
}

bool PictureCache::fits(const std::string& path, engine::Size slot) {
    // An empty path counts as a picture that does not fit, without being measured.
    const std::optional<engine::PixelSize> size = path.empty() ? std::nullopt : engine::Image::measure(path);
    return size && size->fitsIn(engine::Pictures::mostPixels(slot));
}

bool PictureCache::has(const std::string& path) const {
    return _platform.files.isFileExist(path);
}

}  // namespace player
