/*
 * Starts the server as a child process, learns its port from the first line it prints, and then
 * talks to it over HTTP and reads its usage from the system. `_pid` carries the state: it is set
 * by the constructor and cleared by `end`, which also collects the child. The log file is
 * truncated at each start, so it covers one run.
 */
#include "serverrig/server_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace serverrig {
namespace {

constexpr const char* kProgram = ZENTRIK_SERVER_PROGRAM;

/// Gives the process, and through `output` the reading end of its standard output. Its log goes to `log`.
pid_t spawn(const std::string& database, const std::optional<std::string>& config, const std::string& log,
            int& output) {
    int ends[2] = {};
    // Close-on-exec keeps both ends out of the child, except for the copy that dup2 makes as its
    // standard output.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Port 0 lets the system pick a free one, so several servers can run side by side.
    std::vector<const char*> arguments = {kProgram, "--port", "0", "--db", database.c_str()};
    if (config) arguments.insert(arguments.end(), {"--config", config->c_str()});
    arguments.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, kProgram, &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its writing end. Otherwise a child that dies early would leave the
    // reader waiting for ever instead of at the end of the file.
    close(ends[1]);
    output = ends[0];
    // posix_spawn returns its error instead of setting errno. The reading end is handed over in
    // either case, and the caller closes it.
    return error == 0 ? pid : 0;
}

}  // namespace

std::filesystem::path packageFolder() {
    // Two levels up from the program: /opt/server/bin/program gives /opt/server.
    return std::filesystem::path(kProgram).parent_path().parent_path();
}

ServerProcess::ServerProcess(const std::string& database, const std::optional<std::string>& config)
    : _log(database + ".log") {
    std::signal(SIGPIPE, SIG_IGN);  // The server may die in the middle of a request.
    int descriptor = -1;
    _pid = spawn(database, config, _log, descriptor);
    const std::unique_ptr<FILE, decltype(&fclose)> output(fdopen(descriptor, "r"), fclose);
    // Blocks until the server has printed its address or closed its output, so no polling or delay
    // is needed.
    if (fscanf(output.get(), "listening on http://127.0.0.1:%d", &_port) == 1) return;
    // The destructor does not run when a constructor throws, so the child has to be ended and
    // collected here.
    end(SIGKILL);
    throw std::runtime_error("zentrik-server did not start");
}

ServerProcess::~ServerProcess() {
    end(SIGTERM);
}

std::optional<server::Reply> ServerProcess::post(const std::string& path, const std::string& body,
                                                 const std::string& from) const {
    httplib::Client client("127.0.0.1", _port);
    client.set_tcp_nodelay(true);
    if (!from.empty()) client.set_interface(from);  // Which takes an address as well as a name.
    auto response = client.Post(path, body, "application/x-www-form-urlencoded");
    // Only a failed exchange is absent; an error status from the server still comes back as a
    // reply.
    if (!response) return std::nullopt;
    return server::Reply{server::Status{response->status}, std::move(response->body)};
}

std::string ServerProcess::logged() const {
    std::ifstream log(_log);
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

double ServerProcess::cpuSeconds() const {
    clockid_t clock = {};
    timespec used = {};
    // If the clock cannot be had, `used` stays zero and so does the result.
    if (clock_getcpuclockid(_pid, &clock) == 0) clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ServerProcess::peakMebibytes() const {
    return mebibytesOf("VmHWM:");
}

double ServerProcess::residentMebibytes() const {
    return mebibytesOf("VmRSS:");
}

double ServerProcess::mebibytesOf(std::string_view field) const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);) {
        // stod skips the blanks and stops at the unit, so "VmRSS:   20480 kB" gives 20.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;  // In kB.
    }
    return 0;
}

bool ServerProcess::end(int signal) {
    // Clearing the member first makes a second call return false without a signal, as when the
    // destructor follows an explicit `end`.
    const pid_t pid = std::exchange(_pid, 0);
    int status = 0;
    // The test for 0 must come first, since kill with pid 0 would signal the caller's whole
    // process group. A status of 0 means exit code 0; death by a signal gives another value.
    return pid != 0 && kill(pid, signal) == 0 && waitpid(pid, &status, 0) == pid && status == 0;
}

}  // namespace serverrig
