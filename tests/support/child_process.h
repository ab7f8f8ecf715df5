#pragma once

#include <sys/types.h>

#include <string>

namespace support {

/// A shell command that runs beside the test, and ends with this object or with the test's process at the latest.
class ChildProcess {
public:
    /// `command` is one program with its arguments and redirections, run in `folder`.
    ChildProcess(const std::string& folder, const std::string& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { end(); }

    bool isRunning();
    /// Asks it to end and waits for that. True if it exited with success.
    bool end();

private:
    pid_t _pid;
    int _status = -1;
};

}  // namespace support
