#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// The root of the checkout, for fixtures and asset sources.
std::filesystem::path sourceDir();
/// The build folder, which holds bin/ and res/.
std::filesystem::path binaryDir();

/// What `folder` holds down to `depth` levels below it, as relative paths in order, each folder's with a "/" after it.
/// Nothing for a folder that is not there.
std::vector<std::string> filesBelow(const std::filesystem::path& folder, int depth);
/// The patches' two work folders in a game's data folder, and what they hold, as filesBelow gives them.
std::vector<std::string> patchWorkFiles(const std::filesystem::path& dataFolder);

}  // namespace support
