#include "assets/sound/patch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/sound/filter.h"
#include "assets/sound/score.h"
#include "assets/support/error.h"
#include "core/random.h"
#include "core/text.h"

namespace assets {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

enum class Wave { sine, triangle, saw, noise };
constexpr std::array<std::string_view, 4> kWaveNames{"sine", "triangle", "saw", "noise"};

/// Frequencies, in hertz or as notes, spread evenly over the patch and joined by even glides in pitch.
class Glide {
public:
    explicit Glide(const std::string& list) {
        for (const std::string& word : split(list, ',')) {
            const auto hertz = core::parseNumber(word);
            if (hertz && *hertz <= 0) fail("'{}' is not a frequency", word);
            _octaves.push_back(hertz ? std::log2(*hertz) : std::log2(440) + (toKey(word) - toKey("A4")) / 12.0);
        }
    }

    /// `progress` is below 1.
    double at(double progress) const {
        const double place = progress * static_cast<double>(_octaves.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        const double next = _octaves[std::min(index + 1, _octaves.size() - 1)];
        return std::exp2(std::lerp(_octaves[index], next, place - std::floor(place)));
    }

private:
    std::vector<double> _octaves;
};

/// Its rate in hertz and its depth.
struct Wobble {
    Pair setting;

    double at(double time) const { return setting.y * std::sin(kTurn * setting.x * time); }
};

class Oscillator {
public:
    Oscillator(Wave wave, std::uint64_t seed) : _wave(wave), _random(seed) {}

    double next(double hertz) {
        const double step = hertz / kSampleRate;
        _phase = std::fmod(_phase + step, 1);
        switch (_wave) {
            case Wave::sine: return std::sin(kTurn * _phase);
            case Wave::triangle: return 4 * std::abs(std::remainder(_phase + 0.25, 1)) - 1;
            case Wave::saw: return 2 * _phase - 1 - roundedEdge(step);
            case Wave::noise: break;
        }
        return 2 * _random.unit() - 1;
    }

private:
    /// Takes the corner off the saw's jump, which would otherwise alias.
    double roundedEdge(double step) const {
        if (_phase < step) return -std::pow(1 - _phase / step, 2);
        return _phase > 1 - step ? std::pow(1 - (1 - _phase) / step, 2) : 0;
    }

    Wave _wave;
    core::Random _random;
    double _phase = 0;
};

}  // namespace

bool isWave(std::string_view word) {
    return std::ranges::find(kWaveNames, word) != kWaveNames.end();
}

Samples playPatch(const Line& line) {
    line.allowFlags(1, {});
    line.allowOptions({"at", "length", "gain", "pitch", "attack", "fall", "vibrato", "tremolo", "low", "band", "q"});
    const double length = line.number("length", 0.2);
    const double attack = std::max(line.number("attack", 0.003), 1.0 / kSampleRate);
    if (length <= attack) fail("the patch ends before its attack does");
    const double fall = line.number("fall", 2);
    const double resonance = std::max(line.number("q", 0.8), 0.1);
    const Glide pitch(line.text("pitch", "440"));
    const Glide cutoff(line.text("band", line.text("low", "12000")));
    const auto output = line.has("band") ? &Filter::Outputs::band : &Filter::Outputs::low;
    const Wobble vibrato{toPair(line.text("vibrato", "0"), ':')};
    const Wobble tremolo{toPair(line.text("tremolo", "0"), ':')};

    const auto wave = static_cast<Wave>(std::ranges::find(kWaveNames, line.word(0)) - kWaveNames.begin());
    Oscillator oscillator(wave, samplesIn(length + line.number("at", 0)));
    Filter filter;
    Samples samples(samplesIn(length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double raw = oscillator.next(pitch.at(time / length) * std::exp2(vibrato.at(time) / 12));
        const double envelope = time < attack ? time / attack : std::pow((length - time) / (length - attack), fall);
        const double filtered = filter.run(raw, cutoff.at(time / length), resonance).*output;
        const auto value = static_cast<float>(filtered * envelope * (1 + tremolo.at(time)));
        samples[i] = {value, value};
    }
    return samples;
}

}  // namespace assets
