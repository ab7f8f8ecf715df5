#pragma once

#include <string>

#include "core/lifetime.h"
#include "player/context.h"

namespace player {

class Phone;
class UserData;

/// Banners, interstitials and rewarded videos. A paying player sees neither of the first two.
class AdsManager {
public:
    /// Registers the video handlers with the phone side until it is destroyed.
    AdsManager(const Context& context, Phone& phone, UserData& userData);
    ~AdsManager();

    void showBanner();
    void hideBanner();
    bool hasBanner() const;
    void showFullScreenAd();

    bool isVideoReady() const { return _isVideoReady; }
    void setVideoReady(bool isReady) { _isVideoReady = isReady; }
    /// Asks the phone side, and refreshes the map if the answer has changed.
    void checkVideoReady();
    /// "Video_Watched" is posted if the player watches it to its end.
    void showVideo();

    /// Opens the support contact, with the player's show id.
    void showContact();

private:
    void adLoaded(const std::string& payload);
    void videoReward(const std::string& payload);

    const Context& _context;
    Phone& _phone;
    UserData& _userData;
    bool _isVideoReady = false;
    core::Lifetime _lifetime;
};

}  // namespace player
