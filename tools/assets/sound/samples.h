#pragma once

#include <cstddef>
#include <vector>

namespace assets {

inline constexpr int kSampleRate = 44100;

struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Sound at `kSampleRate`; 1 is full scale.
using Samples = std::vector<StereoSample>;

std::size_t samplesIn(double seconds);
double fromDecibels(double decibels);

/// In decibels below full scale.
double peakOf(const Samples& samples);

/// How loud the sound seems where it is not nearly silent, in decibels below full scale: the mean power of its
/// louder tenths of a second, weighted as the ear weights pitch.
double loudnessOf(const Samples& samples);

void amplify(Samples& samples, double decibels);

/// Adds `layer` from sample `start` on, lengthening `mix` if need be.
void mixIn(Samples& mix, const Samples& layer, std::size_t start);

/// Makes a loop of that length: what rings on past the end is added to the beginning.
void wrapAround(Samples& samples, std::size_t length);

/// Cuts off the faint end, and fades out towards the cut.
void trimTail(Samples& samples);

}  // namespace assets
