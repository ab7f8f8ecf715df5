/*
 * Plays sound through SDL_mixer. `openAudioDevice` starts the audio system and hands it to a
 * `MixerDevice`, whose destructor shuts it down again. Decoded effects are kept by path until they
 * are unloaded, while there is one piece of music at a time.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;

class MixerDevice : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kVoices); }

    // Sounds must be freed while the mixer is still open. Left to the members' own destructors,
    // that would happen after this body, when it is already closed.
    ~MixerDevice() override {
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadEffect(const std::string& path) override { return effect(path) != nullptr; }
    // Freeing an effect also silences any voice that is playing it.
    void unloadEffect(const std::string& path) override { _effects.erase(path); }

    bool playEffect(const std::string& path) override {
        Mix_Chunk* const chunk = effect(path);
        if (!chunk) return false;
        // With every voice busy, the oldest sound gives way.
        if (Mix_PlayChannel(kAnyVoice, chunk, 0) < 0) Mix_PlayChannel(Mix_GroupOldest(kAnyVoice), chunk, 0);
        return true;
    }

    bool playMusic(const std::string& path) override {
        // The new file is loaded before the old music is freed, which ends it. If loading fails,
        // nothing plays.
        _music.reset(Mix_LoadMUS(path.c_str()));
        Mix_ResumeMusic();
        return _music && Mix_PlayMusic(_music.get(), kForever) == 0;
    }

    void stopMusic() override { _music.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    void setMusicVolume(float volume) override {
        // The mixer counts in whole steps up to 128, so 0.5 becomes 64.
        Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
    }

private:
    struct Free {
        void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Mix_Chunk* effect(const std::string& path) {
        // A failed load stays in the map as null, so a broken file isn't opened again at each
        // play; `unloadEffect` clears the entry for a new try.
        const auto [place, isNew] = _effects.try_emplace(path);
        if (isNew) {
            // Opened here, because the library doesn't close a file whose format it can't tell.
            const std::unique_ptr<SDL_RWops, Free> file(SDL_RWFromFile(path.c_str(), "rb"));
            // `SDL_FALSE` leaves closing the file to `file`, which does it whether or not decoding
            // works.
            place->second.reset(Mix_LoadWAV_RW(file.get(), SDL_FALSE));
        }
        return place->second.get();
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::unique_ptr<Mix_Music, Free> _music;
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // The subsystem was started above, and without a `MixerDevice` nothing else would shut it
        // down.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerDevice>();
}

}  // namespace engine
