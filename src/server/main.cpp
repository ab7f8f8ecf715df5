#include <fmt/core.h>

#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "server/listener.h"
#include "server/service.h"

namespace {

constexpr int kLastPort = 65535;
/// Requests are answered in turns at the database. Each thread also waits for new connections, and more of them
/// would only wake each other for every one.
int answeringThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
}

/// Raises the number of files that the process may open to what the most connections need, each with its socket and
/// the file of a body that it sends, beyond the limit that it was started with where the system lets it, else as far
/// as that limit goes; and tells how many connections then fit. Each takes its socket from what is left besides the
/// answers' files: where the bodies' files then find no room, a body past its buffer is refused with 503, and its game
/// sends it again.
int openableConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 1;
    const rlim_t wanted = server::kFilesForMostConnections;
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < wanted) {
        const rlimit raised{.rlim_cur = wanted, .rlim_max = wanted};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            files = raised;
        else
            files.rlim_cur = files.rlim_max;
    } else {
        files.rlim_cur = std::max(files.rlim_cur, wanted);
    }
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return static_cast<int>(server::connectionsWithin(files.rlim_cur));
}

server::ListenOptions listenOptions() {
    server::ListenOptions options{.port = 8420, .threads = answeringThreads()};
    options.connections.total = options.requests.total = static_cast<std::size_t>(openableConnections());
    return options;
}

struct Options {
    server::ListenOptions listen = listenOptions();
    std::string database = "zentrik-server.db";
    std::optional<std::string> config;
};

/// The folder above the program's, which holds "res/".
std::filesystem::path packageFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

/// The operator's database wherever the path leads, through links on the way and at its end: SQLite is given a path
/// without one, which it takes only so.
std::string resolved(const std::string& database) {
    if (database == ":memory:") return database;
    std::error_code error;
    const std::filesystem::path found = std::filesystem::weakly_canonical(database, error);
    return error ? database : found.string();
}

/// Bodies and answers of up to a few MiB come and go by the hundred. The allocator would keep the memory of those
/// freed for the next ones, beyond what the listener's budgets count; from this size on, each is given back at once.
/// Connections come and go by the thousand, each with a few small buffers: the allocator's usual arena for each thread
/// would keep a heap of what they freed for every thread, so all threads share two.
void giveBackLongBuffers() {
    constexpr int kLongBuffer = 128 << 10;
    constexpr int kArenas = 2;
    mallopt(M_MMAP_THRESHOLD, kLongBuffer);
    mallopt(M_ARENA_MAX, kArenas);
}

/// What the connections freed in the middle of the heap goes back to the system now and then, not only its top.
constexpr auto kTrimInterval = std::chrono::seconds(1);

/// Keeps the signals that end the server from this thread and from those that it starts.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Beside the database, whose disk the bodies share: a body past a few KiB goes to a file there as it comes, so that
/// memory holds little of any, and every connection may hold a body of the longest as far as the spool's half of the
/// disk's free room allows. A database in memory keeps the bodies in memory too.
server::ListenOptions spooling(const Options& options) {
    server::ListenOptions listen = options.listen;
    if (options.database != ":memory:") listen.spoolFolder = options.database + "-spool";
    return listen;
}

core::Result<> serve(const Options& options) {
    giveBackLongBuffers();
    auto settings = server::Settings::load(packageFolder(), options.config);
    if (!settings) return settings.error();
    const core::SystemClock clock;
    const auto service =
        server::Service::open(std::move(*settings), options.database, clock, core::Random::freshSeed());
    if (!service) return service.error();

    const sigset_t stopSignals = holdStopSignals();
    const auto listener = server::Listener::start(**service, spooling(options));
    if (!listener) return listener.error();
    fmt::print("listening on {}\n", (*listener)->url());
    std::fflush(stdout);
    const timespec interval{.tv_sec = kTrimInterval.count(), .tv_nsec = 0};
    while (sigtimedwait(&stopSignals, nullptr, &interval) < 0) malloc_trim(0);
    return {};
}

int fail(std::string_view problem) {
    fmt::print(stderr, "zentrik-server: {}\n", problem);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("The game server of Zentrik: friends, cloud saves, events and patches.", "zentrik-server");
    parser.option_defaults()->always_capture_default();
    parser.add_option("--port", options.listen.port, "0 takes any free one")->check(CLI::Range(0, kLastPort));
    parser.add_option("--host", options.listen.host, "The address to listen on; 0.0.0.0 for all")->type_name("ADDRESS");
    parser.add_option("--db", options.database, "The database, made if missing")->type_name("FILE");
    parser.add_option("--config", options.config, "JSON settings, laid over the shipped ones")->type_name("FILE");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error.what());
    }
    // SQLite takes an empty name for a database that vanishes with the process.
    if (options.database.empty()) return fail("--db: the path is empty");
    options.database = resolved(options.database);
    const auto outcome = serve(options);
    return outcome ? EXIT_SUCCESS : fail(outcome.error().message);
}
