#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/scenarios.h"

int main(int argc, char** argv) {
    int rounds = 3;
    CLI::App parser("Plays the busiest scenes of the game and prints what they cost as one JSON object.",
                    "zentrik-bench");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    parser.add_option("--rounds", rounds, "How often each scene is played")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(parser, argc, argv);

    try {
        fmt::print("{}\n", bench::measureGame(rounds).dump());
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zentrik-bench: {}\n", failure.what());
        return 1;
    }
}
