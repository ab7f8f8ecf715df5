#include "assets/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "assets/sound/filter.h"

namespace assets {
namespace {

constexpr double kSilentPower = 1e-20;

double toDecibels(double power) {
    return 10 * std::log10(std::max(power, kSilentPower));
}

float magnitudeOf(StereoSample sample) {
    return std::max(std::abs(sample.left), std::abs(sample.right));
}

void scale(StereoSample& sample, double factor) {
    sample = {static_cast<float>(sample.left * factor), static_cast<float>(sample.right * factor)};
}

/// Leaves out the rumble and lifts the treble by 4 dB.
class EarWeighting {
public:
    double operator()(double input) {
        constexpr double kTrebleLift = 0.585;
        const double audible = _rumble.run(input, 60, 0.5).high;
        const Filter::Outputs split = _treble.run(audible, 1500, 0.5);
        return audible + kTrebleLift * (split.high + split.band / 2);
    }

private:
    Filter _rumble;
    Filter _treble;
};

std::vector<double> powersOfTenths(const Samples& samples) {
    const std::size_t window = samplesIn(0.1);
    std::vector<double> powers(samples.size() / window + 1);
    EarWeighting left, right;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double power = std::pow(left(samples[i].left), 2) + std::pow(right(samples[i].right), 2);
        powers[i / window] += power / static_cast<double>(2 * window);
    }
    return powers;
}

}  // namespace

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(const Samples& samples) {
    float peak = 0;
    for (const StereoSample sample : samples) peak = std::max(peak, magnitudeOf(sample));
    return toDecibels(peak * peak);
}

double loudnessOf(const Samples& samples) {
    std::vector<double> powers = powersOfTenths(samples);
    const double gate = std::ranges::max(powers) / 10;
    std::erase_if(powers, [&](double power) { return power < gate; });
    return toDecibels(std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size()));
}

void amplify(Samples& samples, double decibels) {
    const double factor = fromDecibels(decibels);
    for (StereoSample& sample : samples) scale(sample, factor);
}

void mixIn(Samples& mix, const Samples& layer, std::size_t start) {
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) {
        mix[start + i].left += layer[i].left;
        mix[start + i].right += layer[i].right;
    }
}

void wrapAround(Samples& samples, std::size_t length) {
    while (samples.size() > length) {
        const Samples tail(samples.begin() + static_cast<std::ptrdiff_t>(length), samples.end());
        samples.resize(length);
        mixIn(samples, tail, 0);
    }
    samples.resize(length);
}

void trimTail(Samples& samples) {
    constexpr double kInaudible = -34;
    const double floor = fromDecibels(peakOf(samples) + kInaudible);
    while (!samples.empty() && magnitudeOf(samples.back()) < floor) samples.pop_back();
    const std::size_t fade = samples.size() / 3;
    for (std::size_t i = 0; i < fade; ++i) {
        scale(samples[samples.size() - 1 - i], static_cast<double>(i) / static_cast<double>(fade));
    }
}

}  // namespace assets
