#pragma once

#include <string>

namespace support {

/// A disk of its own, of `kibibytes`, at `name` in `folder`, which goes with this object however the test ends.
/// Mounting needs root's powers; where it is refused, nothing is mounted.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, const std::string& name, int kibibytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return _isMounted; }

private:
    std::string _folder;
    std::string _name;
    bool _isMounted = false;
};

}  // namespace support
