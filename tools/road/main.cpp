/*
 * Reads the plan from the command line and hands it to `travel`. A failure on the way arrives as
 * an exception and becomes one line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "road/road.h"

int main(int argc, char** argv) try {
    road::Plan plan;
    CLI::App parser("Wins its way from level 1 to the end of the map, by touches and without a window.",
                    "zentrik-road");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    parser.option_defaults()->always_capture_default();
    parser.add_option("--seed", plan.seed);
    parser.add_option("--pages", plan.pages, "Stop after this page")->check(CLI::Range(1, board::kPageCount));
    // Zero has to be kept out, because `travel` takes the page number modulo this value.
    parser.add_option("--restart-every", plan.restartEvery, "In pages")->check(CLI::PositiveNumber);
    CLI11_PARSE(parser, argc, argv);

    road::travel(plan);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zentrik-road: {}\n", error.what());
    return 1;
}
