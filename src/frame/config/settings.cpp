/*
 * Reads and writes both switches straight through the preference store without keeping a copy;
 * each counts as on until a value is stored.
 */
#include "frame/config/settings.h"

#include "platform/preferences.h"

namespace frame {

bool Settings::isSoundEnabled() const {
    return _preferences.getBoolForKey(CONFIG_SOUND_KEY, true);
}

bool Settings::isMusicEnabled() const {
    return _preferences.getBoolForKey(CONFIG_MUSIC_KEY, true);
}

void Settings::enableSound(bool on) {
    _preferences.setBoolForKey(CONFIG_SOUND_KEY, on);
}

void Settings::enableMusic(bool on) {
    _preferences.setBoolForKey(CONFIG_MUSIC_KEY, on);
}

}  // namespace frame
