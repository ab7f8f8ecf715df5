/*
 * Forwards login, logout, invitations and shares to the phone's Facebook service, and registers
 * the handlers for its answers. Results come back through those handlers, not through the calls
 * themselves.
 */
#include "player/friends/facebook_helper_jni.h"

#include "frame/config/app_config.h"
#include "frame/localization/localization_manager.h"
#include "player/device/phone.h"
#include "res/player.h"

namespace player {

using platform::BridgeHandler;
using platform::bridge_class::FacebookCallbacks;
using platform::bridge_class::FacebookHelper;

FacebookHelperJNI::FacebookHelperJNI(const Platform& platform, Phone& phone, const Handlers& handlers)
    : _platform(platform), _phone(phone) {
    // Runs in the body, once `_lifetime` exists, because each handler that is set is guarded by
    // it.
    setHandlers(handlers);
}

FacebookHelperJNI::~FacebookHelperJNI() {
    // Empty handlers replace the registered ones, so that the service keeps none that lead to a
    // destroyed object.
    setHandlers({});
}

void FacebookHelperJNI::setHandlers(const Handlers& handlers) {
    const auto set = [this](std::string_view setter, const BridgeHandler& handler) {
        // An empty handler is passed on bare: wrapped in a guard, it would no longer look empty to
        // the receiver.
        _phone.call(FacebookCallbacks, setter, {handler ? BridgeHandler(_lifetime.guard(handler)) : handler});
    };
    set("setOnFacebookLoginHandler", handlers.onLogin);
    set("setOnFacebookLogoutHandler", handlers.onLogout);
    set("setOnFacebookSetUserHandler", handlers.onSetUser);
    set("setOnFacebookSetFriendsHandler", handlers.onSetFriends);
    set("setOnFacebookInviteHandler", handlers.onInvite);
}

bool FacebookHelperJNI::isAvailable() const {
    return _phone.isAndroid();
}

bool FacebookHelperJNI::facebookLogin() {
    return _phone.call(FacebookHelper, "login");
}

void FacebookHelperJNI::facebookLogout() {
    _phone.call(FacebookHelper, "logout");
}

void FacebookHelperJNI::inviteFriends() {
    _phone.call(FacebookHelper, "invite", {_platform.config.inviteLink, _platform.config.invitePicture});
}

void FacebookHelperJNI::shareTheGame(bool needsLogin) {
    const std::string title = _platform.localization.format(res::text::game_title);
    const std::string caption = _platform.localization.format(res::text::fbcaption);
    // The localized title fills the first two places; the service tells the arguments apart by
    // position alone.
    _phone.call(FacebookHelper, needsLogin ? "shareWithLogin" : "share",
                {title, title, caption, _platform.config.storeLink, _platform.config.sharePicture});
}

}  // namespace player
