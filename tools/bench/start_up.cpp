/*
 * Measures how long the game takes from launch to the exit after its first frame, against a bare
 * window that does the least a program must. Each measurement starts a separate process, waits for
 * its end and takes the wall time from a steady clock and the processor time from the kernel's
 * account of that child. The runs are collected per program, condensed into medians and a minimum,
 * and reported as JSON with ratios of game to bare window.
 */
#include "bench/start_up.h"

#include <SDL.h>
#include <SDL_opengles2.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files/temporary_folder.h"

extern char** environ;

namespace bench {
namespace {

constexpr int kWidth = 614;
constexpr int kHeight = 1024;

/// Milliseconds from launch to exit, and of processor time, which depends less on what else the machine is doing.
struct Run {
    double wall = 0;
    double cpu = 0;
};

// Joins the seconds and microseconds: 1 s and 250,000 µs give 1000 + 250 = 1250 ms.
double millisOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// Runs a program to its end, with its output thrown away.
Run run(const std::vector<std::string>& arguments) {
    // The pointers borrow the characters of `arguments`, which therefore must not change before
    // the spawn. The null pointer at the end tells the system where the list stops.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet{};
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // Unlike posix_spawnp, this does not search PATH, so the first argument has to be a path to
    // the program. A failure comes back as the return value and not through errno.
    const int failed = posix_spawn(&child, argv.front(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    // The order matters: a child is waited for only if it was started, and its status is read only
    // once it has been collected. wait4 gives the usage of this one child, where getrusage would
    // add up all children so far. A child killed by a signal fails WIFEXITED and counts as a
    // failed run.
    if (failed != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments.front() + " did not run to a clean end");
    }
    return {.wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            .cpu = millisOf(usage.ru_utime) + millisOf(usage.ru_stime)};
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; of an even number it
// takes the upper of the two in the middle, as index 2 of 4.
double median(std::vector<double> millis) {
    std::ranges::sort(millis);
    return millis[millis.size() / 2];
}

/// The medians, and the fastest launch: the one that other work on the machine disturbed least.
struct Summary {
    double wall = 0;
    double fastest = 0;
    double cpu = 0;

    explicit Summary(const std::vector<Run>& runs) {
        std::vector<double> walls;
        std::vector<double> cpus;
        for (const Run& each : runs) {
            walls.push_back(each.wall);
            cpus.push_back(each.cpu);
        }
        wall = median(walls);
        fastest = std::ranges::min(walls);
        cpu = median(cpus);
    }

    core::Json json() const {
        return core::Json::object(
            {{"median_ms", std::round(wall)}, {"fastest_ms", std::round(fastest)}, {"cpu_median_ms", std::round(cpu)}});
    }
};

// Keeps two decimals: 312 / 250 = 1.248 becomes 124.8, rounds to 125 and gives 1.25.
double ratio(double a, double b) {
    return std::round(a / b * 100) / 100;
}

}  // namespace

void showBareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // The attributes apply to windows and contexts made afterwards, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    // A window that failed leaves the context null too, so the one check below covers both steps.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) throw std::runtime_error(SDL_GetError());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

core::Json measureStartUp(int rounds) {
    // Both draw with the software renderer and need no display; the game opens its sound as it would for a player.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string programs = platform::packageFolder() + "bin/";
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    std::vector<Run> game;
    std::vector<Run> bare;
    for (int round = 0; round < rounds; ++round) {
        // A new folder each round, so that no launch finds what the one before it saved.
        const platform::TemporaryFolder data;
        game.push_back(
            run({programs + "zentrik", "--offline", "--frames", "1", "--size", size, "--data-dir", data.path()}));
        bare.push_back(run({programs + "zentrik-bench", "--bare-window"}));
    }
    const Summary first(game);
    const Summary plain(bare);
    // The ratios come from the unrounded times; json() rounds only what it reports. Above 1, the
    // game took longer than the bare window.
    return core::Json::object({{"first_frame", first.json()},
                               {"bare_window", plain.json()},
                               {"fastest_ratio", ratio(first.fastest, plain.fastest)},
                               {"cpu_ratio", ratio(first.cpu, plain.cpu)}});
}

}  // namespace bench
