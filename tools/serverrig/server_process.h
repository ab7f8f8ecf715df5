#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "server/protocol/messages.h"

namespace serverrig {

/// The folder of the built server's "res/".
std::filesystem::path packageFolder();

/// The program `zentrik-server` on a free loopback port. Throws if it does not come up.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Over a connection of its own, from any thread. Absent when no answer came.
    std::optional<server::Reply> post(const std::string& path, const std::string& body) const;
    int port() const { return _port; }
    /// What it has logged so far, which it writes beside the database.
    std::string logged() const;
    /// What all its threads have used so far.
    double cpuSeconds() const;
    /// The most memory that it has held so far, in MiB.
    double peakMebibytes() const;
    /// Sends the signal and waits for the end. True if the program then exited with success.
    bool end(int signal);

private:
    std::string _log;
    pid_t _pid = 0;
    int _port = 0;
};

}  // namespace serverrig
