#pragma once

#include <cmath>
#include <numbers>

#include "assets/sound/samples.h"

namespace assets {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    /// They add up to the input.
    struct Outputs {
        double low;
        double band;
        double high;
    };

    Outputs run(double input, double hertz, double resonance) {
        if (hertz != _hertz) _gain = std::tan(std::numbers::pi * std::fmin(hertz / kSampleRate, 0.49));
        _hertz = hertz;
        const double damping = 1 / resonance;
        const double band = (_first + _gain * (input - _second)) / (1 + _gain * (_gain + damping));
        const double low = _second + _gain * band;
        _first = 2 * band - _first;
        _second = 2 * low - _second;
        return {low, damping * band, input - damping * band - low};
    }

private:
    double _hertz = 0;
    double _gain = 0;
    double _first = 0;
    double _second = 0;
};

}  // namespace assets
