#pragma once

#include <string>

namespace support {

struct ShellResult {
    int exitCode = 0;
    /// Standard output and standard error.
    std::string output;
};

/// Runs shell commands in `folder`, stopping at the first that fails.
ShellResult runShell(const std::string& folder, const std::string& commands);

}  // namespace support
