/*
 * Splits and checks paths as text alone, without asking the disk: "a/b.txt" gives "a/" and
 * "b.txt".
 */
#include "platform/files/path.h"

namespace platform {

std::string_view getFileNameFromPath(std::string_view path) {
    return path.substr(folderOf(path).size());
}

std::string_view folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string asFolder(std::string_view path) {
    return std::string(path) + (path.ends_with('/') ? "" : "/");
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps "\0" in the set, where a plain C string would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace platform
