#include "frame/config/settings.h"

#include "platform/preferences.h"

namespace frame {

bool Settings::isSoundEnabled() const {
    return _preferences.getBoolForKey(CONFIG_SOUND_KEY, true);
}

bool Settings::isMusicEnabled() const {
    return _preferences.getBoolForKey(CONFIG_MUSIC_KEY, true);
}

bool Settings::isAdStatusEnabled() const {
    return _preferences.getBoolForKey(CONFIG_AD_STATUS_KEY, true);
}

bool Settings::isRateStatusEnabled() const {
    return _preferences.getBoolForKey(CONFIG_RATE_STATUS_KEY, true);
}

void Settings::enableSound(bool on) {
    _preferences.setBoolForKey(CONFIG_SOUND_KEY, on);
}

void Settings::enableMusic(bool on) {
    _preferences.setBoolForKey(CONFIG_MUSIC_KEY, on);
}

void Settings::enableAdStatus(bool on) {
    _preferences.setBoolForKey(CONFIG_AD_STATUS_KEY, on);
}

void Settings::enableRateStatus(bool on) {
    _preferences.setBoolForKey(CONFIG_RATE_STATUS_KEY, on);
}

bool Settings::getHasShowRateTag() const {
    return _preferences.getBoolForKey(HAS_RATE_KEY, false);
}

void Settings::setHasShowRateTag() {
    _needShowRate = false;
    _preferences.setBoolForKey(HAS_RATE_KEY, true);
}

core::Seconds Settings::getLastShowRateTime() const {
    return _preferences.getIntegerForKey(LAST_SHOW_RATE_TIME, 0);
}

void Settings::setShowRate() {
    _needShowRate = false;
    _preferences.setIntegerForKey(LAST_SHOW_RATE_TIME, _clock.now());
}

}  // namespace frame
