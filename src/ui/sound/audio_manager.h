#pragma once

#include <map>
#include <string>

#include "core/audio_type.h"
#include "core/clock.h"

namespace engine {
class Audio;
}
namespace frame {
class Settings;
}

namespace ui {

class CustomManager;

/// Plays the game's music and effects as far as the player's settings allow. The music stops with it.
class AudioManager {
public:
    AudioManager(engine::Audio& audio, frame::Settings& settings, const core::Clock& clock,
                 const CustomManager& customManager);
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;
    ~AudioManager();

    /// Music that is the current track already resumes. An effect whose file began within 100 ms is skipped.
    void playAudioByKey(core::AudioType id);

    void stopBgm();
    void pauseBgm();
    /// Stays silent while the music is switched off.
    void resumeBgm();
    /// The file of the current track; empty when there is none.
    const std::string& getCurBgm() const;

    /// Stores the setting, and pauses the music or plays that of the screen on show.
    void setMusicEnable(bool enabled);
    bool isMusicEnabled() const;
    void setSoundEnable(bool enabled);
    bool isSoundEnabled() const;

private:
    void playBgm(const std::string& file);
    void playSound(const std::string& file);

    engine::Audio& _audio;
    frame::Settings& _settings;
    const core::Clock& _clock;
    const CustomManager& _customManager;
    std::map<std::string, core::Milliseconds> _lastStarts;
};

}  // namespace ui
