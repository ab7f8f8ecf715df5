/*
 * Decodes built audio files with SDL_mixer and measures length, loudness, peaks and pitch, without
 * playing them. Two tests read the resources beside the test binary, and the last builds its own
 * sounds in a workshop. The device has to be open before decoding, since its format decides what
 * the decoder delivers.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "assets/sound/filter.h"
#include "assets/support/handle.h"
#include "assets/workshop.h"
#include "res/audio.h"
#include "support/paths.h"

namespace assets {
namespace {

/// Listens to built sounds through the decoder that the game uses.
struct SoundsTest : testing::Test {
    void SetUp() override {
        // The override priority beats a driver set in the environment, and the dummy driver needs
        // no sound hardware.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Allows no change of format, so loaded files are converted to stereo floats at
        // `kSampleRate`, the layout that `decode` copies byte for byte.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0) << SDL_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static Samples decode(const Path& file) {
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
        if (!chunk) fail("cannot decode {}", file.string());
        // `alen` counts bytes: at two 32-bit floats a sample, 8000 bytes make 1000 samples.
        Samples samples(chunk->alen / sizeof(StereoSample));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(StereoSample));
        return samples;
    }

    static double powerAt(const Samples& samples, double hertz) {
        Filter filter;
        double power = 0;
        // Sums the squared band output of the left channel. The sum grows with the clip's length,
        // so compare results only within one clip.
        for (const StereoSample sample : samples) power += std::pow(filter.run(sample.left, hertz, 30).band, 2);
        return power;
    }

    Path resources = support::binaryDir() / "res";
};

TEST_F(SoundsTest, EffectsAreShortEvenAndEndInSilence) {
    const std::vector<Path> files = listFiles(resources / "audio");
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        if (file.stem().string().starts_with("bgm_")) continue;
        const Samples samples = decode(file);
        EXPECT_LT(samples.size(), samplesIn(3)) << file;
        EXPECT_LT(peakOf(samples), -5) << file;
        EXPECT_NEAR(loudnessOf(samples), -25.5, 6.5) << file;
        EXPECT_LT(peakOf({samples.back()}), -50) << file;
    }
}

TEST_F(SoundsTest, MusicLoopsWithoutAGapOrAClick) {
    // Each theme lasts 128 beats: at 116 a minute that is about 66.2 seconds, and at 108 about
    // 71.1.
    const std::pair<std::string_view, double> themes[] = {{res::sound::bgm_game_m, 128 * 60.0 / 116},
                                                          {res::sound::bgm_mainScene_m, 128 * 60.0 / 108}};
    for (const auto& [file, seconds] : themes) {
        const Samples samples = decode(resources / file);
        // Exact to the sample, because padding at either end would be heard as a gap in the loop.
        ASSERT_EQ(samples.size(), samplesIn(seconds)) << file;
        EXPECT_LT(peakOf(samples), -5) << file;
        EXPECT_NEAR(loudnessOf(samples), -27, 1) << file;
        float usualStep = 0;
        for (std::size_t i = samples.size() - samplesIn(0.05); i < samples.size(); ++i) {
            usualStep = std::max(usualStep, std::abs(samples[i].left - samples[i - 1].left));
        }
        // The jump from the last sample back to the first is held against the largest step in the
        // final 0.05 seconds: if that is 0.02, the seam may be 0.03.
        EXPECT_LT(std::abs(samples.front().left - samples.back().left), 1.5 * usualStep) << file;
    }
}

TEST_F(SoundsTest, VoicesAndPatchesPlayTheWrittenPitch) {
    const Workshop workshop;
    // Both should sound at 440 hertz: G4 raised by two semitones is A4, the pitch that the patch
    // names.
    workshop.write("farm.sounds", R"(effect voice transpose=2
          voice flute 73
          flute G4:.5
        effect patch
          saw pitch=A4 length=0.5)");
    workshop.build();
    for (const char* file : {"audio/voice.mp3", "audio/patch.mp3"}) {
        const Samples samples = decode(workshop.paths.resources / file);
        // 415 and 466 hertz are the neighbouring semitones, so a pitch that is one step off fails.
        EXPECT_GT(powerAt(samples, 440), 4 * std::max(powerAt(samples, 415), powerAt(samples, 466))) << file;
    }
}

}  // namespace
}  // namespace assets
