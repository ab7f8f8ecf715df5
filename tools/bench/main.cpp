/*
 * Turns the command line into one run of the benchmark. Two modes only act, showing a bare window
 * or serving a hostile shape; the others measure and print one JSON object to stdout. A mode that
 * measures one thing returns early, while a run without a mode starts from the object of
 * measureGame and adds the other measurements to it.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include <csignal>

#include "bench/hostile_host.h"
#include "bench/largest_profile.h"
#include "bench/long_replies.h"
#include "bench/pictures.h"
#include "bench/scenarios.h"
#include "bench/start_up.h"

namespace {

/// Launches are short and their times scatter, so a few more of them make the median.
constexpr int kLaunches = 7;

}  // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    bool bareWindow = false;
    bool longRepliesOnly = false;
    std::string hostileShape;
    bool largestProfileOnly = false;
    bool mapEntryOnly = false;
    bool friendListsOnly = false;
    bool picturesOnly = false;
    CLI::App parser("Plays the busiest scenes of the game and prints what they cost as one JSON object.",
                    "zentrik-bench");
    // Prints the bare error, without the hint at --help that CLI11 adds by default.
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    parser.add_option("--rounds", rounds, "How often each scene is played")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    parser.add_flag("--long-replies", longRepliesOnly, "Measures only the long replies");
    parser
        .add_option("--serve-hostile", hostileShape,
                    "Serves one hostile shape to every request on loopback, for a game in a window, until stopped")
        ->check(CLI::IsMember(bench::shapeNames()));
    parser.add_flag("--largest-profile", largestProfileOnly, "Measures only the largest profile");
    parser.add_flag("--map-entry", mapEntryOnly, "Measures only the way from the cover to the map");
    parser.add_flag("--friend-lists", friendListsOnly, "Measures only the friends' lists and the inbox");
    parser.add_flag("--pictures", picturesOnly,
                    "Measures only the start, the map entry, a level's opening and a hostile poster");
    // What the benchmark compares the game's first frame with; it runs itself with this.
    parser.add_flag("--bare-window", bareWindow)->group("");
    // Returns from main by itself on a bad argument, and also after --help, so nothing below runs
    // then.
    CLI11_PARSE(parser, argc, argv);

    try {
        // The modes don't exclude each other on the command line; the first match in this order
        // wins. With --pictures and --map-entry together, only the map entry is measured.
        if (bareWindow) {
            bench::showBareWindow();
            return 0;
        }
        if (!hostileShape.empty()) {
            bench::serveUntilStopped(hostileShape);
            return 0;
        }
        if (longRepliesOnly) {
            fmt::print("{}\n", core::Json::object({{"long_replies", bench::measureLongReplies()}}).dump());
            return 0;
        }
        if (mapEntryOnly) {
            fmt::print("{}\n", core::Json::object({{"map_entry", bench::measureMapEntry()}}).dump());
            return 0;
        }
        if (friendListsOnly) {
            fmt::print("{}\n", core::Json::object({{"friend_lists", bench::measureFriendListsOnly()}}).dump());
            return 0;
        }
        if (picturesOnly) {
            // Not wrapped under a key as the others are, since measurePictures already names its
            // parts.
            fmt::print("{}\n", bench::measurePictures().dump());
            return 0;
        }
        if (largestProfileOnly) {
            fmt::print("{}\n", core::Json::object({{"largest_profile", bench::measureLargestProfile()}}).dump());
            return 0;
        }
        // Only this call heeds --rounds. It reads the peak memory before it returns, so the
        // measurements added below can't raise that figure.
        core::Json report = bench::measureGame(rounds);
        report.add("start", bench::measureStart());
        report.add("hostile_poster", bench::measureHostilePoster());
        report.add("largest_profile", bench::measureLargestProfile());
        report.add("long_replies", bench::measureLongReplies());
        report.add("start_up", bench::measureStartUp(kLaunches));
        // Printed once everything is measured, so a run that throws midway leaves no partial JSON
        // on stdout.
        fmt::print("{}\n", report.dump());
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zentrik-bench: {}\n", failure.what());
        return 1;
    }
}
