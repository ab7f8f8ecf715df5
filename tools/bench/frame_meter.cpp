/*
 * Samples the cost of game frames one by one and condenses the samples into percentiles and peaks.
 * step() appends one CPU time per frame and raises the running maxima, add() pools another meter's
 * samples, and report() sorts a copy, so measuring can go on after it. A report needs at least one
 * frame.
 */
#include "bench/frame_meter.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/runtime/director.h"
#include "engine/scene/layer.h"

namespace bench {
namespace {

constexpr std::size_t kRasteriseEvery = 20;
/// As on a software renderer, where the most draw calls are needed.
constexpr int kTexturesPerCall = 1;

double percentile(const std::vector<double>& sorted, double share) {
    const double millis = sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
    return std::round(millis * 1e3) / 1e3;
}

}  // namespace

void FrameMeter::step() {
    const double start = cpuMillis();
    const auto wallStart = std::chrono::steady_clock::now();
    _game.step();
    _list.reset(_game.director().visibleSize(), 1, kTexturesPerCall);
    _game.scene().visit(_list, {});
    _frameMillis.push_back(cpuMillis() - start);
    _wallMillisMax =
        std::max(_wallMillisMax,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());

    _drawCallsMax = std::max(_drawCallsMax, _list.drawCalls());
    _quadsMax = std::max(_quadsMax, _list.quadCount());
    // Both clocks were read before this, so no sample holds the screenshot. The count includes the
    // frame just added: the first one comes at 20 samples.
    if (_frameMillis.size() % kRasteriseEvery == 0) _game.screenshot();
}

void FrameMeter::add(const FrameMeter& other) {
    _frameMillis.insert(_frameMillis.end(), other._frameMillis.begin(), other._frameMillis.end());
    _drawCallsMax = std::max(_drawCallsMax, other._drawCallsMax);
    _quadsMax = std::max(_quadsMax, other._quadsMax);
    _wallMillisMax = std::max(_wallMillisMax, other._wallMillisMax);
}

core::Json FrameMeter::report() const {
    std::vector<double> sorted = _frameMillis;
    std::ranges::sort(sorted);
    return core::Json::object({{"frames", sorted.size()},
                               {"draw_calls_max", _drawCallsMax},
                               {"quads_max", _quadsMax},
                               {"frame_cpu_ms_p50", percentile(sorted, 0.5)},
                               {"frame_cpu_ms_p99", percentile(sorted, 0.99)},
                               {"frame_cpu_ms_max", percentile(sorted, 1)},
                               {"frame_wall_ms_max", std::round(_wallMillisMax * 1e3) / 1e3}});
}

double cpuMillis() {
    timespec now{};
    // Counts the calling thread alone, without its sleep, so two readings can be subtracted only
    // if the same thread took both.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double peakRssMib() {
    constexpr double kKibPerMib = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB: 1536 is 1.5 MiB, which rounds to 2.
    return std::round(static_cast<double>(usage.ru_maxrss) / kKibPerMib);
}

}  // namespace bench
