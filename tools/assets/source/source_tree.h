#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/support/files.h"

namespace assets {

struct SourceFile {
    std::string area;
    Path path;
};

/// The folders under `root` that are areas, by name, sorted.
std::vector<std::string> listAreas(const Path& root);

/// The files of all areas whose names end in `suffix`.
std::vector<SourceFile> listSources(const Path& root, std::string_view suffix);

}  // namespace assets
