/*
 * Until open is called, loads, music, pause and volume are only remembered in members; open then
 * replays them on the device it is given. After that calls go straight to the device, or answer
 * success if it is null.
 */
#include "engine/audio/late_audio_device.h"

#include <utility>

namespace engine {

void LateAudioDevice::open(std::unique_ptr<AudioDevice> device) {
    _isOpen = true;
    _device = std::move(device);
    if (!_device) return;
    for (const std::string& path : std::exchange(_effects, {})) _device->loadEffect(path);
    // The volume goes first, so that the music does not start at another loudness.
    if (_musicVolume) _device->setMusicVolume(*_musicVolume);
    // The pause is passed on only if the music started; playMusic clears it, so it belongs to the
    // current track.
    if (_music && _device->playMusic(*_music) && _musicPaused) _device->setMusicPaused(true);
}

bool LateAudioDevice::loadEffect(const std::string& path) {
    if (_isOpen) return !_device || _device->loadEffect(path);
    _effects.insert(path);
    return true;
}

void LateAudioDevice::unloadEffect(const std::string& path) {
    if (!_isOpen) _effects.erase(path);
    if (_device) _device->unloadEffect(path);
}

bool LateAudioDevice::playEffect(const std::string& path) {
    return !_device || _device->playEffect(path);
}

bool LateAudioDevice::playMusic(const std::string& path) {
    _music = path;
    _musicPaused = false;
    return !_device || _device->playMusic(path);
}

void LateAudioDevice::stopMusic() {
    _music.reset();
    if (_device) _device->stopMusic();
}

void LateAudioDevice::setMusicPaused(bool paused) {
    _musicPaused = paused;
    if (_device) _device->setMusicPaused(paused);
}

void LateAudioDevice::setMusicVolume(float volume) {
    _musicVolume = volume;
    if (_device) _device->setMusicVolume(volume);
}

}  // namespace engine
