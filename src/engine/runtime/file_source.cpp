/*
 * Turns a resource name into a path through the virtual `locate` and reads that file whole, so a
 * source that overrides only `locate` inherits the reading.
 */
#include "engine/runtime/file_source.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> FileSource::read(std::string_view name) const {
    const std::optional<std::string> path = locate(name);
    if (!path) return std::nullopt;
    const std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> FolderSource::locate(std::string_view name) const {
    // Joining with an absolute `name` drops the folder, so absolute paths are looked up as they
    // stand.
    const std::filesystem::path path = std::filesystem::path(_folder) / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path.string();
}

}  // namespace engine
