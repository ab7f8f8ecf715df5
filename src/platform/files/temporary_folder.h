#pragma once

#include <string>

namespace platform {

/// A new, empty folder that is removed with all it holds when this object dies.
class TemporaryFolder {
public:
    /// Throws std::system_error when the system has no room for one.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in "/".
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace platform
