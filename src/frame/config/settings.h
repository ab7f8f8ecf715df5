#pragma once

#include <string_view>

#include "core/clock.h"

namespace platform {
class Preferences;
}

namespace frame {

/// The player's switches. Each change goes to the preference store at once.
class Settings {
public:
    static constexpr std::string_view CONFIG_SOUND_KEY = "sound";
    static constexpr std::string_view CONFIG_MUSIC_KEY = "music";
    static constexpr std::string_view CONFIG_AD_STATUS_KEY = "adStatus";
    static constexpr std::string_view CONFIG_RATE_STATUS_KEY = "rateStatus";
    static constexpr std::string_view HAS_RATE_KEY = "hasrated";
    static constexpr std::string_view LAST_SHOW_RATE_TIME = "lastShowRateTime";

    Settings(platform::Preferences& preferences, const core::Clock& clock) : _preferences(preferences), _clock(clock) {}

    bool isSoundEnabled() const;
    bool isMusicEnabled() const;
    bool isAdStatusEnabled() const;
    bool isRateStatusEnabled() const;
    void enableSound(bool on);
    void enableMusic(bool on);
    void enableAdStatus(bool on);
    void enableRateStatus(bool on);

    /// Whether the player has rated the game.
    bool getHasShowRateTag() const;
    void setHasShowRateTag();
    core::Seconds getLastShowRateTime() const;
    /// Notes that the rating prompt is shown now.
    void setShowRate();
    /// Whether the rating prompt is due. Not stored.
    bool getShowRateTag() const { return _needShowRate; }
    void setShowRateTag(bool on) { _needShowRate = on; }

private:
    platform::Preferences& _preferences;
    const core::Clock& _clock;
    bool _needShowRate = false;
};

}  // namespace frame
