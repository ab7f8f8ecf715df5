#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

/// Stands in for the sound output until it is opened, so that a window can show its first frame before the sound
/// system has started, which can take a tenth of a second. What it is asked before then is passed on at the opening;
/// effects that are played before then stay silent.
class LateAudioDevice : public AudioDevice {
public:
    /// Takes the output, or null when there is none, and hands it the effects loaded and the music playing.
    void open(std::unique_ptr<AudioDevice> device);
    bool isOpen() const { return _isOpen; }

    bool loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path) override;

    bool playMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

private:
    bool _isOpen = false;
    std::unique_ptr<AudioDevice> _device;
    std::set<std::string> _effects;
    std::optional<std::string> _music;
    bool _musicPaused = false;
    std::optional<float> _musicVolume;
};

}  // namespace engine
