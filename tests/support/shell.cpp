/*
 * Runs commands through popen and collects what they print. The redirection and `set -e` precede
 * `cd`, so a missing folder is reported and stops the rest.
 */
#include "support/shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace support {

ShellResult runShell(const std::string& folder, const std::string& commands) {
    FILE* pipe = popen(("exec 2>&1; set -e; cd '" + folder + "'\n" + commands).c_str(), "r");
    if (!pipe) return {-1, "cannot start a shell"};
    std::string output;
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace support
