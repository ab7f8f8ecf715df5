/*
 * Translates file names into paths for the device and reports what goes wrong. The state of the
 * music is kept here, apart from the device, so it can be asked for even when there is none.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include "engine/audio/audio_device.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/file_source.h"

namespace engine {

Audio::Audio(const FileSource& files, Diagnostics& diagnostics, AudioDevice* device)
    : _files(files), _diagnostics(diagnostics), _device(device) {}

// The device is not owned and may live on, so music still playing is ended here.
Audio::~Audio() {
    stopMusic();
}

// The file is located before the device is considered, so a missing sound is reported in silence
// too. A broken one shows up just when a device tries it.
void Audio::send(std::string_view file, bool (AudioDevice::*request)(const std::string&)) {
    const std::optional<std::string> path = _files.locate(file);
    if (!path) {
        _diagnostics.reportProblem(fmt::format("missing sound {}", file));
    } else if (_device && !(_device->*request)(*path)) {
        _diagnostics.reportProblem(fmt::format("broken sound {}", file));
    }
}

void Audio::preloadEffect(std::string_view file) {
    send(file, &AudioDevice::loadEffect);
}

void Audio::unloadEffect(std::string_view file) {
    if (!_device) return;
    if (const std::optional<std::string> path = _files.locate(file)) _device->unloadEffect(*path);
}

// The observer hears of every request, including those whose file is missing or broken.
void Audio::playEffect(std::string_view file) {
    send(file, &AudioDevice::playEffect);
    if (_observer) _observer(file);
}

void Audio::playMusic(std::string_view file) {
    _music = file;
    _musicPaused = false;
    // The name stays in `_music` even when this fails.
    send(_music, &AudioDevice::playMusic);
}

void Audio::stopMusic() {
    if (_device && !_music.empty()) _device->stopMusic();
    _music.clear();
}

void Audio::setMusicPaused(bool paused) {
    _musicPaused = paused;
    if (_device) _device->setMusicPaused(paused);
}

void Audio::setMusicVolume(float volume) {
    if (_device) _device->setMusicVolume(volume);
}

}  // namespace engine
