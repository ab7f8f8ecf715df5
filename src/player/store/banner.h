#pragma once

#include <utility>

#include "player/device/phone.h"

namespace player {

/// The ad banner at the bottom of the screen. It goes when the game does.
class Banner {
public:
    explicit Banner(Phone& phone) : _phone(phone) {}
    ~Banner() { hide(); }
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    bool isShown() const { return _isShown; }
    void show() {
        _phone.call(platform::bridge_class::AdsHelper, "showAd");
        _isShown = _phone.isAndroid();
    }
    void hide() {
        if (std::exchange(_isShown, false)) _phone.call(platform::bridge_class::AdsHelper, "hideAd");
    }

private:
    Phone& _phone;
    bool _isShown = false;
};

}  // namespace player
