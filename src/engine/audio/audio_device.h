#pragma once

#include <memory>
#include <string>

namespace engine {

/// Makes sound from files. The calls that take a path answer false when the file can't be decoded.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool loadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual bool playEffect(const std::string& path) = 0;

    virtual bool playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// The system's sound output; null when there is none. One at a time.
std::unique_ptr<AudioDevice> openAudioDevice();

}  // namespace engine
