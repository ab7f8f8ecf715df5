/*
 * Gives tests the build's two root folders and sorted listings of what a folder holds.
 */
#include "support/paths.h"

#include <algorithm>

namespace support {

std::filesystem::path sourceDir() {
    return SOURCE_DIR;
}
std::filesystem::path binaryDir() {
    return BINARY_DIR;
}

std::vector<std::string> filesBelow(const std::filesystem::path& folder, int depth) {
    std::vector<std::string> found;
    std::error_code missing;
    for (std::filesystem::recursive_directory_iterator entry(folder, missing), end; !missing && entry != end;
         entry.increment(missing)) {
        // Direct entries have depth 0. With `depth` 2 they are entered, but folders inside them,
        // at depth 1, are listed and not entered.
        if (entry.depth() + 1 >= depth) entry.disable_recursion_pending();
        const std::string name = std::filesystem::relative(entry->path(), folder).string();
        found.push_back(entry->is_directory() ? name + "/" : name);
    }
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> patchWorkFiles(const std::filesystem::path& dataFolder) {
    // Two levels take in the work folders and their direct content, whose relative paths begin
    // with the folder's name.
    std::vector<std::string> found = filesBelow(dataFolder, 2);
    std::erase_if(found, [](const std::string& name) { return !name.starts_with(".tmp"); });
    return found;
}

}  // namespace support
