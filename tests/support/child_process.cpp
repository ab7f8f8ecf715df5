/*
 * Forks a shell that `exec` replaces with the program itself, so that signals to _pid reach the
 * program and not a shell around it. Once the child is reaped _pid is 0, which keeps end() from
 * signalling or waiting again.
 */
#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace support {

ChildProcess::ChildProcess(const std::string& folder, const std::string& command) {
    const std::string line = "cd '" + folder + "' && exec " + command;
    _pid = fork();
    if (_pid != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(1);
}

bool ChildProcess::isRunning() {
    if (_pid > 0 && waitpid(_pid, &_status, WNOHANG) != 0) _pid = 0;
    return _pid > 0;
}

bool ChildProcess::end() {
    if (isRunning() && kill(_pid, SIGTERM) == 0) waitpid(std::exchange(_pid, 0), &_status, 0);
    return _status == 0;
}

}  // namespace support
