#pragma once

namespace platform {

/// With the desktop bridge installed, the desktop counts as Android.
enum class TargetPlatform { android, iPhone, iPad, other };

enum class Language { english, japanese, other };

/// Facts about the device. The language can change while the game is in the background.
struct Device {
    TargetPlatform targetPlatform = TargetPlatform::android;
    Language language = Language::english;
    float dotsPerInch = 160;
};

}  // namespace platform
