/*
 * Looks up the file for a sound id and plays it as music or as an effect, each behind its own
 * setting. The current track is asked of the engine and the settings are read afresh, so the only
 * state kept here is when each effect file last started.
 */
#include "ui/sound/audio_manager.h"

#include "core/log.h"
#include "core/numbers.h"
#include "engine/audio/audio.h"
#include "frame/config/settings.h"
#include "ui/hub/custom_manager.h"
#include "ui/sound/audio_files.h"

namespace ui {
namespace {

constexpr core::Milliseconds kRepeatGuard = 100;

}  // namespace

AudioManager::AudioManager(engine::Audio& audio, frame::Settings& settings, const core::Clock& clock,
                           const CustomManager& customManager)
    : _audio(audio), _settings(settings), _clock(clock), _customManager(customManager) {}

AudioManager::~AudioManager() {
    stopBgm();
}

void AudioManager::playAudioByKey(core::AudioType id) {
    const auto file = audioFileOf(id);
    if (!file) {
        core::log("error key music\t{}", core::toInt(id));
    } else if (file->isBackGround) {
        playBgm(file->name);
    } else {
        playSound(file->name);
    }
}

void AudioManager::playBgm(const std::string& file) {
    // A request made while the music is off is dropped, not remembered, which is why
    // `setMusicEnable` picks a track anew.
    if (!isMusicEnabled()) return;
    if (file == getCurBgm()) {
        _audio.resumeMusic();
    } else {
        _audio.playMusic(file);
    }
}

void AudioManager::playSound(const std::string& file) {
    if (!isSoundEnabled()) return;
    const core::Milliseconds now = _clock.millis();
    const auto last = _lastStarts.find(file);
    // A skipped effect leaves the stored time alone: of starts at 0, 60 and 100 ms, the second is
    // skipped and the third plays. The key is the file, so ids that share one also share the
    // guard.
    if (last != _lastStarts.end() && now - last->second < kRepeatGuard) return;
    _lastStarts[file] = now;
    _audio.playEffect(file);
}

void AudioManager::stopBgm() {
    _audio.stopMusic();
}

void AudioManager::pauseBgm() {
    _audio.pauseMusic();
}

void AudioManager::resumeBgm() {
    if (isMusicEnabled()) _audio.resumeMusic();
}

const std::string& AudioManager::getCurBgm() const {
    return _audio.music();
}

void AudioManager::setMusicEnable(bool enabled) {
    // The setting is stored first because `playBgm` checks it; in the other order, switching the
    // music on would play nothing.
    _settings.enableMusic(enabled);
    if (enabled) {
        playAudioByKey(_customManager.getLayerBackground() ? core::AudioType::GameBack : core::AudioType::MainBack);
    } else {
        pauseBgm();
    }
}

bool AudioManager::isMusicEnabled() const {
    return _settings.isMusicEnabled();
}

void AudioManager::setSoundEnable(bool enabled) {
    _settings.enableSound(enabled);
}

bool AudioManager::isSoundEnabled() const {
    return _settings.isSoundEnabled();
}

}  // namespace ui
