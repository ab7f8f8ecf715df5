/*
 * Parses the options, then prints the help text or plays the game. Errors and standard exceptions
 * alike come back to main() as one outcome, which decides the exit code and what goes to stderr.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/launch/options.h"
#include "app/launch/run.h"

namespace {

core::Result<> runProgram(int argc, char** argv) try {
    const auto options = app::parseOptions(argc, argv);
    if (!options) return options.error();
    if (!options->help) return app::run(*options);
    fmt::print("{}", *options->help);
    return {};
} catch (const std::exception& error) {
    return core::Error{error.what()};
}

}  // namespace

int main(int argc, char** argv) {
    const auto outcome = runProgram(argc, argv);
    if (outcome) return EXIT_SUCCESS;
    fmt::print(stderr, "zentrik: {}\n", outcome.error().message);
    return EXIT_FAILURE;
}
