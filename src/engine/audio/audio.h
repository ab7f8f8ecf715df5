#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;
class Diagnostics;
class FileSource;

/// One looping music track and any number of effects, by file. Without a device it keeps its state in silence.
/// A missing or broken file is reported to the diagnostics.
class Audio {
public:
    Audio(const FileSource& files, Diagnostics& diagnostics, AudioDevice* device);
    ~Audio();

    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    void playEffect(std::string_view file);
    /// Lets a test hear the effects.
    void setEffectObserver(std::function<void(std::string_view file)> observer) { _observer = std::move(observer); }

    /// From the beginning, in place of the current music. Music is streamed, so it needs no preloading.
    void playMusic(std::string_view file);
    void stopMusic();
    void pauseMusic() { setMusicPaused(true); }
    void resumeMusic() { setMusicPaused(false); }
    /// From 0 to 1.
    void setMusicVolume(float volume);
    /// The file that is playing or paused; empty when there is none.
    const std::string& music() const { return _music; }
    bool isMusicPlaying() const { return !_music.empty() && !_musicPaused; }

private:
    void send(std::string_view file, bool (AudioDevice::*request)(const std::string&));
    void setMusicPaused(bool paused);

    const FileSource& _files;
    Diagnostics& _diagnostics;
    AudioDevice* _device;
    std::function<void(std::string_view)> _observer;
    std::string _music;
    bool _musicPaused = false;
};

/// That of the current director.
Audio& audio();

}  // namespace engine
