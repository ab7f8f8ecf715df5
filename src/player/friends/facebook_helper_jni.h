#pragma once

#include "core/lifetime.h"
#include "platform/bridge/native_bridge.h"
#include "player/platform.h"

namespace player {

class Phone;

/// The calls into the phone's Facebook service, and the callbacks by which it answers. Off Android they do nothing.
class FacebookHelperJNI {
public:
    /// A login is answered with the user, then the friends, then the result.
    struct Handlers {
        platform::BridgeHandler onSetUser{};
        platform::BridgeHandler onSetFriends{};
        platform::BridgeHandler onLogin{};
        platform::BridgeHandler onLogout{};
        platform::BridgeHandler onInvite{};
    };

    /// The handlers are registered for as long as this lives.
    FacebookHelperJNI(const Platform& platform, Phone& phone, const Handlers& handlers);
    ~FacebookHelperJNI();

    bool isAvailable() const;
    /// False when no service has taken the call, so that no answer will come.
    bool facebookLogin();
    void facebookLogout();
    void inviteFriends();
    void shareTheGame(bool needsLogin);

private:
    void setHandlers(const Handlers& handlers);

    const Platform& _platform;
    Phone& _phone;
    core::Lifetime _lifetime;
};

}  // namespace player
