#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Setting;

/// A file that games download. Only files that the settings name are ever served, so no request can choose a path.
struct ServedFile {
    std::filesystem::path path;
    std::string md5;
    std::size_t size = 0;

    /// Games keep pictures under this name, and check a poster against it.
    std::string pictureName() const { return md5 + path.extension().string(); }
};

/// The zip that leads to a resource version.
struct Patch {
    int version = 0;
    ServedFile zip;

    std::filesystem::path signaturePath() const { return zip.path.string() + ".sig"; }
};

std::optional<std::string> readFile(const std::filesystem::path& path);

ServedFile readPicture(const Setting& file);
/// Every "patch-<version>.zip" of a folder, oldest first.
std::vector<Patch> readPatches(const Setting& folder);

}  // namespace server
