/*
 * Forks one child process for each seed, keeps no more than `jobs` of them alive, and counts those
 * that end with anything but a clean exit. A child plays its seed and writes a line to its journal
 * file before each action. The parent learns of a child through its wait status, and reads the
 * journal back only after a failure.
 */
#include "monkey/runs.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "monkey/monkey.h"
#include "platform/files/temporary_folder.h"

namespace monkey {
namespace {

constexpr std::size_t kLastActions = 25;
/// Of real time, for one action.
constexpr unsigned kHangSeconds = 600;

/// In the run's own process.
bool play(const Plan& plan, std::uint64_t seed, const std::string& journalPath) {
    std::ofstream journal(journalPath);
    const auto note = [&](std::string_view line) {
        // Each line winds the timer up again. If 600 seconds pass without a new one, SIGALRM ends
        // the process by default, and the parent sees a death by signal.
        alarm(kHangSeconds);
        // The flush of `std::endl` matters: a line still in the buffer would be lost in a crash,
        // and it is the one that names the guilty action.
        journal << line << std::endl;
        if (plan.trace) fmt::print(stderr, "{}\n", line);
    };
    // Stands outside the `try` so that the handler can still reach the game for a picture. It
    // stays empty if the start itself throws.
    std::optional<Start> start;
    try {
        start.emplace(seed, !plan.pictureFolder.empty());
        note(fmt::format("profile: {}{}", start->profileName, start->isSignedIn ? ", signed in" : ""));
        Monkey(*start, seed, note).run(plan.ticks);
        return true;
    } catch (const std::exception& failure) {
        note(failure.what());
        if (start && !plan.pictureFolder.empty()) {
            start->game->saveScreenshot(fmt::format("{}/{}.png", plan.pictureFolder, seed));
        }
        return false;
    }
}

void report(std::uint64_t seed, int status, const std::string& journalPath) {
    std::deque<std::string> last;
    std::ifstream journal(journalPath);
    for (std::string line; std::getline(journal, line);) {
        if (last.size() == kLastActions) last.pop_front();
        last.push_back(line);
    }
    fmt::print("seed {} FAILED{}{}\n", seed, WIFSIGNALED(status) ? ": " : "",
               WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    for (const std::string& line : last) fmt::print("    {}\n", line);
}

class Runs {
public:
    explicit Runs(const Plan& plan) : _plan(plan) {}

    int failures() const { return _failures; }
    int running() const { return static_cast<int>(_seeds.size()); }

    void start(std::uint64_t seed) {
        // Text still in the buffer would be copied into the child by the fork and printed a second
        // time when the child exits.
        std::fflush(stdout);
        const pid_t process = fork();
        if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a run");
        if (process == 0) {
            setenv("TMPDIR", _folder.path().c_str(), 1);  // What a crash leaves behind goes with this folder.
            // `std::exit` doesn't unwind the stack, so the child never destroys its copy of
            // `_folder`, which the parent and the other runs still use.
            std::exit(play(_plan, seed, journalOf(seed)) ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        _seeds[process] = seed;
    }

    void awaitOne() {
        int status = 0;
        // Takes whichever child ends first, not the oldest, and removes it from the map so that
        // `running` falls. There must be a child to wait for.
        const std::uint64_t seed = _seeds.extract(wait(&status)).mapped();
        if (status == 0) return;
        ++_failures;
        report(seed, status, journalOf(seed));
    }

private:
    std::string journalOf(std::uint64_t seed) const { return fmt::format("{}{}.txt", _folder.path(), seed); }

    const Plan& _plan;
    platform::TemporaryFolder _folder;
    std::map<pid_t, std::uint64_t> _seeds;
    int _failures = 0;
};

}  // namespace

int runAll(const Plan& plan) {
    if (!plan.pictureFolder.empty()) std::filesystem::create_directories(plan.pictureFolder);
    Runs runs(plan);
    for (int run = 0; run < plan.runs; ++run) {
        if (runs.running() == plan.jobs) runs.awaitOne();
        runs.start(plan.firstSeed + static_cast<std::uint64_t>(run));
    }
    while (runs.running() > 0) runs.awaitOne();
    return runs.failures();
}

}  // namespace monkey
