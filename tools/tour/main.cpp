/*
 * Turns the command line into a list of stops, then either prints their names or draws each of
 * them into a folder. A size or language that cannot be parsed, or a filter that no stop matches,
 * ends the run with status 1 before anything is drawn.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/launch/options.h"
#include "tour/tour.h"

namespace {

// Returns the failing exit status, so that main can report and leave in one statement;
// photographAll uses it for the message alone.
int complain(std::string_view message) {
    fmt::print(stderr, "zentrik-tour: {}\n", message);
    return 1;
}

// A failed stop is reported and counted but does not end the tour. One failure is enough to make
// the exit status 1.
int photographAll(const tour::Stops& stops, const harness::Options& options, const std::string& folder) {
    int failures = 0;
    for (const tour::Stop& stop : stops) {
        if (const auto taken = tour::photograph(stop, options, folder); !taken) {
            complain(stop.name + ": " + taken.error().message);
            ++failures;
        }
    }
    // ssize keeps the subtraction signed: 40 stops with 3 failures print as "37 of 40".
    fmt::print("{} of {} stops drawn into {}\n", std::ssize(stops) - failures, stops.size(), folder);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = "tour";
    std::string language = "en";
    std::string size = "614x1024";
    std::vector<std::string> words;
    bool listOnly = false;

    CLI::App parser("Draws every screen and popup of the game as a PNG.", "zentrik-tour");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    parser.option_defaults()->always_capture_default();
    parser.add_option("--out", folder, "The folder for the pictures");
    parser.add_option("--language", language)->type_name("en|ja");
    parser.add_option("--size", size, "In pixels")->type_name("WxH");
    parser.add_option("--only", words, "Only the stops whose name holds one of these words");
    parser.add_flag("--list", listOnly, "Name the stops and draw nothing");
    // The macro returns from main by itself on a parse error and after printing the help.
    CLI11_PARSE(parser, argc, argv);

    const auto pixels = app::parseSize(size);
    if (!pixels) return complain(pixels.error().message);
    const auto tongue = app::parseLanguage(language);
    if (!tongue) return complain(tongue.error().message);
    const tour::Stops stops = tour::itinerary(words);
    if (stops.empty()) return complain("no stop has such a name");

    if (listOnly) {
        for (const tour::Stop& stop : stops) fmt::print("{}\n", stop.name);
        return 0;
    }
    harness::Options options;
    options.language = *tongue;
    options.size = *pixels;
    return photographAll(stops, options, folder);
}
