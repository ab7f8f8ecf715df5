/*
 * Reads the plan for the random runs from the command line, has `runAll` carry it out and reports
 * how many runs failed. The exit code is 0 only if none did.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "monkey/runs.h"

// The try block spans the whole function, so an exception from the parser's setup or from a run
// ends in one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    monkey::Plan plan;
    CLI::App parser("Taps, drags, interrupts and misinforms the whole game at random.", "zentrik-monkey");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    // Holds only for options added after it; it makes the help text show the plan's own defaults.
    parser.option_defaults()->always_capture_default();
    parser.add_option("--seed", plan.firstSeed, "Of the first run; each further run takes the next");
    parser.add_option("--runs", plan.runs)->check(CLI::PositiveNumber);
    parser.add_option("--ticks", plan.ticks, "Of each run, 60 to a second of play")->check(CLI::PositiveNumber);
    parser.add_option("--jobs", plan.jobs, "Runs at a time")->check(CLI::PositiveNumber);
    parser.add_flag("--trace", plan.trace, "Print every action");
    parser.add_option("--pictures", plan.pictureFolder, "A folder for the last screen of each run that fails");
    CLI11_PARSE(parser, argc, argv);

    const int failures = monkey::runAll(plan);
    fmt::print("{} of {} runs of {} ticks found nothing\n", plan.runs - failures, plan.runs, plan.ticks);
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "zentrik-monkey: {}\n", error.what());
    return 1;
}
