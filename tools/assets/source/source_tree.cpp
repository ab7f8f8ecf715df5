/*
 * Finds source files area by area, an area being a folder directly under the root. The system
 * lists folders in no fixed order, so sorting the names here, and the paths in listFiles, makes
 * the result repeatable.
 */
#include "assets/source/source_tree.h"

#include <algorithm>

namespace assets {

std::vector<std::string> listAreas(const Path& root) {
    std::vector<std::string> areas;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.is_directory()) areas.push_back(entry.path().filename().string());
    }
    std::ranges::sort(areas);
    return areas;
}

std::vector<SourceFile> listSources(const Path& root, std::string_view suffix) {
    std::vector<SourceFile> sources;
    for (const std::string& area : listAreas(root)) {
        for (const Path& path : listFiles(root / area, suffix)) sources.push_back({area, path});
    }
    return sources;
}

}  // namespace assets
