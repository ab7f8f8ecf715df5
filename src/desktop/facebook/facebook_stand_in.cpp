/*
 * Plays the Facebook service for the game, with the signed-in account's name kept in the
 * preferences. The game first registers its handlers through the setters, and the later calls
 * answer to those. A login asks for a name in a SignInBox and then hands over the user, the
 * friends and the result. Sharing and inviting log the link and show a tip.
 */
#include "desktop/facebook/facebook_stand_in.h"

#include <memory>

#include "core/codecs.h"
#include "core/json.h"
#include "core/log.h"
#include "desktop/facebook/sign_in_box.h"
#include "engine/runtime/director.h"
#include "engine/scene/layer.h"
#include "frame/services.h"
#include "platform/bridge/native_bridge.h"
#include "platform/preferences.h"
#include "res/social.h"
#include "ui/kit.h"

namespace desktop {

namespace {

using platform::BridgeHandler;
using platform::bridge_class::FacebookCallbacks;
using platform::bridge_class::FacebookHelper;

/// The name of the account that is signed in.
constexpr std::string_view kAccountKey = "standIn.facebookAccount";

// Holds the game's handlers and does the work behind the bridge methods. The bridge's closures
// share ownership of it, so it lives as long as one of them does.
class FacebookStandIn {
public:
    explicit FacebookStandIn(frame::Services& frame) : _frame(frame) {}

    BridgeHandler onLogin, onLogout, onSetUser, onSetFriends, onInvite;

    /// Before the first scene nobody can be asked, so the account of the last run answers, if there is one.
    void login(ui::Callback whenSignedIn = {}) {
        const std::string account = _frame.host.preferences.getStringForKey(kAccountKey);
        engine::Scene* scene = _frame.director.runningScene();
        if (!scene) return answerLogin(account);
        // Runs when the box leaves the stage, long after login() has returned, so it owns its copy
        // of whenSignedIn.
        const auto onDone = [this, whenSignedIn = std::move(whenSignedIn)](const std::string& name) {
            answerLogin(name);
            // An empty name means that the player backed out: the login is answered with "false"
            // and the follow-up does not run.
            if (!name.empty() && whenSignedIn) whenSignedIn();
        };
        ui::placeAt(scene->addAt<SignInBox>(SignInBox::kZOrder, account, onDone), {});
    }

    void logout() {
        // An empty name stands for nobody signed in, so the next login suggests no name.
        _frame.host.preferences.setStringForKey(kAccountKey, "");
        _frame.bridge.answer(onLogout, "true");
    }

    void invite(const std::string& link) {
        pretend("invitation", link, res::text::standin_facebook_invited);
        _frame.bridge.answer(onInvite, "true");
    }

    static void share(const std::string& link) { pretend("share", link, res::text::standin_facebook_shared); }

private:
    void answerLogin(const std::string& account) {
        platform::NativeBridge& bridge = _frame.bridge;
        // Returns before the preferences are written, so backing out of the box leaves the stored
        // account as it was.
        if (account.empty()) return bridge.answer(onLogin, "false");
        _frame.host.preferences.setStringForKey(kAccountKey, account);
        const auto user =
            core::Json::object({{"userId", facebookIdOf(account)}, {"userName", account}, {"userPicUrl", ""}});
        // The user and the friends come before the login result, so that the login handler can
        // already count on them.
        bridge.answer(onSetUser, user.dump());
        bridge.answer(onSetFriends, "[]");
        bridge.answer(onLogin, "true");
    }

    static void pretend(std::string_view what, const std::string& link, std::string_view notice) {
        core::log("[stand-in] Facebook {} with {}", what, link);
        ui::services().customManager.addLayerSendTip(ui::text(notice));
    }

    frame::Services& _frame;
};

}  // namespace

// Takes the first 15 hex digits of the name's MD5. That is 60 bits, at most 1152921504606846975,
// which fits a signed 64-bit number too; a 16th digit could overflow one. The same name gives the
// same id, so changing this would cut players off from their accounts.
std::string facebookIdOf(std::string_view accountName) {
    constexpr std::size_t kHexDigits = 15;
    return std::to_string(std::stoull(core::md5(accountName).substr(0, kHexDigits), nullptr, 16));
}

void installFacebookStandIn(frame::Services& frame) {
    const auto service = std::make_shared<FacebookStandIn>(frame);
    platform::NativeBridge& bridge = frame.bridge;
    // Defines a bridge method that stores the handler it is given in one member. The inner closure
    // copies the service and the slot, because it outlives this function.
    const auto defineSetter = [&](std::string_view name, BridgeHandler FacebookStandIn::*slot) {
        bridge.define(FacebookCallbacks, name,
                      [service, slot](const BridgeHandler& handler) { *service.*slot = handler; });
    };
    defineSetter("setOnFacebookLoginHandler", &FacebookStandIn::onLogin);
    defineSetter("setOnFacebookLogoutHandler", &FacebookStandIn::onLogout);
    defineSetter("setOnFacebookSetUserHandler", &FacebookStandIn::onSetUser);
    defineSetter("setOnFacebookSetFriendsHandler", &FacebookStandIn::onSetFriends);
    defineSetter("setOnFacebookInviteHandler", &FacebookStandIn::onInvite);

    using Text = const std::string&;
    bridge.define(FacebookHelper, "login", [service] { service->login(); });
    bridge.define(FacebookHelper, "logout", [service] { service->logout(); });
    bridge.define(FacebookHelper, "invite", [service](Text link, Text) { service->invite(link); });
    // Only the link is used. share() is static and touches no account, so this closure need not
    // hold the service.
    bridge.define(FacebookHelper, "share", [](Text, Text, Text, Text link, Text) { FacebookStandIn::share(link); });
    bridge.define(FacebookHelper, "shareWithLogin", [service](Text, Text, Text, Text link, Text) {
        // The link is copied, since the reference ends with this call while the player may take
        // any time to sign in.
        service->login([link] { FacebookStandIn::share(link); });
    });
}

}  // namespace desktop
