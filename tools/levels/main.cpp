/*
 * A command line tool that dumps, checks or plays the levels under one root folder. `main` parses
 * the options, makes sure that the folder has levels and hands over to one of three functions,
 * whose result is the exit code. Results go to stdout and complaints to stderr, so the output can
 * be piped. Playing spreads the chosen levels over threads but prints them in the order chosen.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <future>
#include <thread>

#include "core/text.h"
#include "levels/catalogue.h"
#include "levels/check/check.h"
#include "levels/dump.h"
#include "levels/trial.h"

namespace {

namespace fs = std::filesystem;

struct PlayOptions {
    std::string levels;
    int plays = 1;
    std::uint64_t seed = 1;
    // `hardware_concurrency` may return 0. That would start no worker, and `play` would wait for
    // its first result forever.
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
};

int fail(std::string_view why) {
    fmt::print(stderr, "zentrik-levels: {}\n", why);
    return EXIT_FAILURE;
}

// Prints only after the whole loop, so a record that fails to load leaves stdout empty instead of
// half an object.
int dump(const fs::path& root) {
    auto all = core::Json::object();
    for (const auto& record : levels::loadCatalogue(root)) {
        if (!record.config) return fail(record.config.error().message);
        all.add(record.name, levels::storedForm(*record.config));
    }
    fmt::print("{}\n", all.dump());
    return EXIT_SUCCESS;
}

int check(const fs::path& root) {
    const auto records = levels::loadCatalogue(root);
    const auto breaches = levels::checkCatalogue(records);
    for (const std::string& breach : breaches) fmt::print("{}\n", breach);
    fmt::print(stderr, "{} records, {} breaches\n", records.size(), breaches.size());
    return breaches.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The levels named by "A", "A-B" or several of those with commas between. A range skips numbers that have no file.
core::Result<std::vector<int>> chooseLevels(const fs::path& root, std::string_view ranges) {
    const std::vector<int> all = levels::listLevels(root);
    std::vector<int> chosen;
    for (const std::string_view range : core::split(ranges, ',')) {
        // A single number has no dash, so front and back are the same piece: "12" becomes the
        // range 12 to 12.
        const auto ends = core::split(range, '-');
        const auto first = core::parseInteger(ends.front());
        const auto last = core::parseInteger(ends.back());
        if (!first || !last || ends.size() > 2) return core::Error{fmt::format("'{}' is no range of levels", range)};
        const auto inRange = [&](int level) { return level >= *first && level <= *last; };
        // A range that runs backwards, such as 9-3, matches nothing and ends here too. Ranges that
        // overlap are not merged: "3,1-5" plays level 3 twice.
        if (std::ranges::none_of(all, inRange)) return core::Error{fmt::format("there is no level in {}", range)};
        std::ranges::copy_if(all, std::back_inserter(chosen), inRange);
    }
    return chosen;
}

/// Prints a level's line, and what went wrong. True if nothing did.
bool print(const core::Result<levels::Trial>& trial) {
    if (!trial) {
        fail(trial.error().message);
        return false;
    }
    fmt::print("{}\n", trial->report().dump());
    // Flushed so that a reader on a pipe gets each level as soon as it is printed.
    std::fflush(stdout);
    for (const std::string& stall : trial->stalls) fail(stall);
    return trial->stalls.empty();
}

int play(const fs::path& root, const PlayOptions& options) {
    const auto chosen = chooseLevels(root, options.levels);
    if (!chosen) return fail(chosen.error().message);

    // One promise for each chosen level, at the same index. They are declared before the workers,
    // so the threads are joined before the promises and the counter go away.
    std::vector<std::promise<core::Result<levels::Trial>>> trials(chosen->size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each worker has its own reader, so none is shared between threads.
        auto reader = levels::readerOf(root);
        // The atomic increment gives every index to exactly one worker, and a fast worker simply
        // takes more levels.
        for (std::size_t i = next++; i < trials.size(); i = next++) {
            trials[i].set_value(levels::tryLevel(reader, (*chosen)[i], options.plays, options.seed));
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < options.jobs) workers.emplace_back(work);

    bool sound = true;
    // Waits for the levels in order, whichever finishes first. `&=` does not short-circuit, so the
    // levels after a stall are still printed.
    for (auto& trial : trials) sound &= print(trial.get_future().get());
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kMaxJobs = 256;
    CLI::App app{"Dumps, checks and plays Zentrik's levels.", "zentrik-levels"};
    // Subcommands inherit this when they are added, so it must come before them. It lets --root
    // stand after the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("zentrik-levels: {}\n", error.what()); });

    // Found from the program's own place, not the working directory: a program at out/bin/x looks
    // in out/res.
    fs::path root = fs::canonical("/proc/self/exe").parent_path().parent_path() / "res";
    app.add_option("--root", root, "The folder that holds levels/, such as assets (default: the built resources)");
    app.add_subcommand("dump", "Print every record in one JSON object");
    const CLI::App* checkCommand = app.add_subcommand("check", "Print a line for each breach of the catalogue's rules");

    PlayOptions options;
    CLI::App* playCommand = app.add_subcommand("play", "Let the bot play; prints one JSON line a level");
    playCommand->add_option("--levels", options.levels, "Which levels: 12, 1-510 or 1-15,2001")->required();
    playCommand->add_option("--plays", options.plays, "Games a level")->check(CLI::PositiveNumber);
    playCommand->add_option("--seed", options.seed, "The same seed gives the same games");
    playCommand->add_option("--jobs", options.jobs, "Levels played at once")->check(CLI::Range(1, kMaxJobs));
    CLI11_PARSE(app, argc, argv);

    if (levels::listLevels(root).empty()) return fail(fmt::format("{} holds no levels", root.string()));
    if (*playCommand) return play(root, options);
    // Exactly one subcommand is required, so what is neither play nor check is dump.
    return *checkCommand ? check(root) : dump(root);
}
