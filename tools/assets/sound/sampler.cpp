#include "assets/sound/sampler.h"

#include <fluidsynth.h>

#include <map>
#include <mutex>

#include "assets/support/error.h"
#include "assets/support/handle.h"

namespace assets {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kRingingSeconds = 2.5;
constexpr int kDrumChannel = 9;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;

using Settings = Handle<fluid_settings_t, delete_fluid_settings>;
using Synth = Handle<fluid_synth_t, delete_fluid_synth>;

Settings makeSettings() {
    Settings settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Unpacking the whole font takes seconds; a voice needs one instrument of it.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
    return settings;
}

Synth makeSynth(const Settings& settings) {
    // The first synthesiser sets up the defaults of all; one made meanwhile would ignore velocity and pan.
    static std::mutex defaults;
    const std::scoped_lock lock(defaults);
    return Synth(new_fluid_synth(settings.get()));
}

class Sampler {
public:
    explicit Sampler(const Voice& voice) : _channel(voice.program == Voice::kDrums ? kDrumChannel : 0) {
        const int font = fluid_synth_sfload(_synth.get(), kSoundFont, 0);
        if (font == FLUID_FAILED) fail("cannot read {}", kSoundFont);
        constexpr int kDrumBank = 128;
        const bool drums = voice.program == Voice::kDrums;
        if (fluid_synth_program_select(_synth.get(), _channel, font, drums ? kDrumBank : 0,
                                       drums ? 0 : voice.program) != FLUID_OK) {
            fail("there is no instrument {}", voice.program);
        }
        fluid_synth_cc(_synth.get(), _channel, kPanController, static_cast<int>(64 + 63 * voice.pan));
        fluid_synth_cc(_synth.get(), _channel, kReverbController, static_cast<int>(127 * voice.reverb));
    }

    /// A velocity of 0 lets the key go.
    void press(int key, int velocity) { fluid_synth_noteon(_synth.get(), _channel, key, velocity); }

    void playUntil(double seconds) {
        const std::size_t from = samples.size();
        if (samplesIn(seconds) <= from) return;
        samples.resize(samplesIn(seconds));
        const int count = static_cast<int>(samples.size() - from);
        fluid_synth_write_float(_synth.get(), count, &samples[from], 0, 2, &samples[from], 1, 2);
    }

    Samples samples;

private:
    Settings _settings = makeSettings();
    Synth _synth = makeSynth(_settings);
    int _channel;
};

}  // namespace

Samples playVoice(const Voice& voice) {
    if (voice.notes.empty()) fail("the voice '{}' has no notes", voice.name);
    // At one moment, keys are let go before others are pressed.
    std::multimap<double, Note> changes;
    for (const Note& note : voice.notes) changes.emplace(note.end, Note{.key = note.key, .velocity = 0});
    for (const Note& note : voice.notes) changes.emplace(note.start, note);

    Sampler sampler(voice);
    for (const auto& [time, note] : changes) {
        sampler.playUntil(time);
        sampler.press(note.key, note.velocity);
    }
    sampler.playUntil(changes.rbegin()->first + kRingingSeconds);
    return std::move(sampler.samples);
}

}  // namespace assets
