/*
 * Mounts a tmpfs of limited size through the shell and unmounts it on destruction, but only if
 * mounting succeeded, as isMounted() tells.
 */
#include "support/small_disk.h"

#include <fmt/core.h>

#include "support/shell.h"

namespace support {

SmallDisk::SmallDisk(const std::string& folder, const std::string& name, int kibibytes) : _folder(folder), _name(name) {
    _isMounted =
        runShell(folder, fmt::format("mkdir -p '{0}' && mount -t tmpfs -o size={1}k tmpfs '{0}'", name, kibibytes))
            .exitCode == 0;
}

SmallDisk::~SmallDisk() {
    if (_isMounted) runShell(_folder, fmt::format("umount '{}'", _name));
}

}  // namespace support
