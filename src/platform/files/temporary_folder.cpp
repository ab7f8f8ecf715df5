/*
 * Makes a uniquely named folder under the system's temporary path, and removes it on destruction.
 */
#include "platform/files/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "zentrik-XXXXXX") {
    // mkdtemp writes the name over the X's in place, so they must still end the string here.
    if (!::mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + _path);
    _path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
