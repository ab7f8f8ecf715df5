#pragma once

#include <string_view>

namespace platform {
class Preferences;
}

namespace frame {

/// The player's switches. Each change goes to the preference store at once.
class Settings {
public:
    static constexpr std::string_view CONFIG_SOUND_KEY = "sound";
    static constexpr std::string_view CONFIG_MUSIC_KEY = "music";

    explicit Settings(platform::Preferences& preferences) : _preferences(preferences) {}

    bool isSoundEnabled() const;
    bool isMusicEnabled() const;
    void enableSound(bool on);
    void enableMusic(bool on);

private:
    platform::Preferences& _preferences;
};

}  // namespace frame
