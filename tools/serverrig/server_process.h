#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/protocol/messages.h"

namespace serverrig {

/// The folder of the built server's "res/".
std::filesystem::path packageFolder();

/// The program `zentrik-server` on a free loopback port. Throws if it does not come up.
class ServerProcess {
public:
    /// With the settings of `config` laid over the shipped ones, if given.
    explicit ServerProcess(const std::string& database, const std::optional<std::string>& config = std::nullopt);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Over a connection of its own, from any thread, and from the loopback address `from` if given. Absent when no
    /// answer came.
    std::optional<server::Reply> post(const std::string& path, const std::string& body,
                                      const std::string& from = {}) const;
    int port() const { return _port; }
    /// What it has logged so far, which it writes beside the database.
    std::string logged() const;
    /// What all its threads have used so far.
    double cpuSeconds() const;
    /// The most memory that it has held so far, in MiB.
    double peakMebibytes() const;
    /// The memory that it holds now, in MiB.
    double residentMebibytes() const;
    /// Sends the signal and waits for the end. True if the program then exited with success.
    bool end(int signal);

private:
    double mebibytesOf(std::string_view field) const;

    std::string _log;
    pid_t _pid = 0;
    int _port = 0;
};

}  // namespace serverrig
