#include "assets/sound/sound_builder.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/sound/mp3_encoder.h"
#include "assets/sound/patch.h"
#include "assets/sound/sampler.h"
#include "assets/source/line_reader.h"
#include "assets/source/source_tree.h"
#include "assets/support/error.h"
#include "assets/support/parallel.h"

namespace assets {
namespace {

// In decibels below full scale. They leave room for the music and a handful of effects to sound at once.
constexpr double kMusicLoudness = -27;
constexpr double kEffectLoudness = -22;
constexpr double kHighestPeak = -6;

struct Sound {
    Line head;
    std::vector<Line> lines = {};

    bool isMusic() const { return head.word(0) == "music"; }
    std::string file() const { return fmt::format("audio/{}.mp3", head.word(1)); }

    std::string recipe() const {
        std::string text = fmt::format("sound 3 {} {} {}", kMusicLoudness, kEffectLoudness, kHighestPeak);
        text += fmt::format("\n{} {}", head.words, head.options);
        for (const Line& line : lines) text += fmt::format("\n{} {}", line.words, line.options);
        return text;
    }
};

std::vector<Sound> readSounds(Build& build) {
    std::vector<Sound> sounds;
    for (const SourceFile& source : listSources(build.sources, ".sounds")) {
        const std::size_t before = sounds.size();
        for (const Line& line : readLines(source.path)) {
            within(line.where, [&] {
                if (line.word(0) == "effect" || line.word(0) == "music") {
                    line.allowOptions({"tempo", "swing", "transpose", "bars", "gain"});
                    sounds.push_back({line});
                    build.names.declare({NameKind::sound, source.area, line.word(1), line.where, sounds.back().file()});
                    return;
                }
                if (sounds.size() == before) fail("this line needs an 'effect' or 'music' above it");
                sounds.back().lines.push_back(line);
            });
        }
    }
    return sounds;
}

/// Every layer is first made as loud as any other, so that its `gain` alone says how it stands in the mix.
void addLayer(Samples& mix, Samples layer, double gain, double start) {
    constexpr double kSilence = -90;
    const double loudness = loudnessOf(layer);
    if (loudness < kSilence) fail("a layer is silent");
    amplify(layer, gain - loudness);
    mixIn(mix, layer, samplesIn(start));
}

Samples render(const Sound& sound) {
    Score score(sound.head);
    Samples mix;
    for (const Line& line : sound.lines) {
        within(line.where, [&] {
            if (line.word(0) == "voice") return score.addVoice(line);
            if (!isWave(line.word(0))) return score.addNotes(line);
            addLayer(mix, playPatch(line), line.number("gain", 0), line.number("at", 0));
        });
    }
    for (const Voice& voice : score.voices()) addLayer(mix, playVoice(voice), voice.gain, 0);
    if (mix.empty()) fail("the sound is empty");

    if (sound.isMusic()) {
        const std::size_t length = samplesIn(score.secondsAtBar(sound.head.number("bars", 0)));
        if (length == 0) fail("music needs its length in 'bars'");
        wrapAround(mix, length);
    } else {
        trimTail(mix);
    }
    const double loudness = (sound.isMusic() ? kMusicLoudness : kEffectLoudness) + sound.head.number("gain", 0);
    amplify(mix, std::min(loudness - loudnessOf(mix), kHighestPeak - peakOf(mix)));
    return mix;
}

}  // namespace

void buildSounds(Build& build) {
    std::vector<Sound> sounds = readSounds(build);
    // The music takes longest, so it starts first.
    std::ranges::stable_partition(sounds, &Sound::isMusic);
    inParallel(sounds.size(), [&](std::size_t i) {
        const Sound& sound = sounds[i];
        const auto make = [&] { return within(sound.head.where, [&] { return encodeMp3(render(sound)); }); };
        build.output.write(sound.file(), build.cache.get(sound.recipe(), make));
        build.output.list("audios", sound.file(), {{"music", sound.isMusic()}});
    });
}

}  // namespace assets
