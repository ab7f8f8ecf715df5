#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What follows the last "/", or all of `path` when it has none.
std::string_view getFileNameFromPath(std::string_view path);
/// Everything up to and including the last "/".
std::string_view folderOf(std::string_view path);
/// `path` with a "/" at its end.
std::string asFolder(std::string_view path);

/// Whether `name`, joined to a folder, names something directly inside it. Ask this of every name from outside.
bool isPlainFileName(std::string_view name);

}  // namespace platform
