/*
 * Answers the engine's file lookups by passing each name to the platform's file utility, and
 * reports absent content as nullopt.
 */
#include "frame/resource/resource_files.h"

#include "platform/files/file_util.h"

namespace frame {

std::optional<std::string> ResourceFiles::locate(std::string_view name) const {
    return _files.fullPathForFilename(name);
}

std::optional<std::string> ResourceFiles::read(std::string_view name) const {
    auto content = _files.readResource(name);
    return content ? std::optional(std::move(*content)) : std::nullopt;
}

}  // namespace frame
