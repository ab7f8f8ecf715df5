#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/level_facts.h"
#include "core/subscription.h"
#include "frame/schedule/schedule_manager.h"
#include "player/context.h"
#include "player/friends/facebook_helper_jni.h"
#include "player/profile/player_info.h"

namespace player {

class CloudCopy;
class FacebookFriends;
class RequestManager;
class UserData;
enum class FormerAccount;

/// Has the task and event list build its rows again. Posted here, without a row, after an invitation has gone out.
inline constexpr std::string_view EVENT_RELOAD_LAYER = "Event_Reload_layer";

/// The Facebook login, sharing and invitations. A login first asks the phone for the account, then merges that
/// account's cloud copy; until then nothing is uploaded, and only the end of the run writes the file. However it ends,
/// it posts "closeLoading" and "fb_log".
class FacebookManager final : private frame::FrameUpdateModule {
public:
    /// The preference that keeps the player logged in from run to run.
    static constexpr std::string_view FACEBOOK_LOGIN = "FACEBOOK_LOGIN";
    /// Seconds after which a login fails: waiting for a service or server, and waiting for the player to sign in.
    static constexpr float kServicePatience = 20;
    static constexpr float kPlayerPatience = 120;

    struct Collaborators {
        Phone& phone;
        SocialState& state;
        FacebookFriends& facebookFriends;
        CloudCopy& cloudCopy;
        RequestManager& inbox;
    };

    FacebookManager(const Platform& platform, const Context& context, UserData& userData,
                    const Collaborators& collaborators);

    /// Also true while the silent login of the start is under way.
    bool hasFacebookLogin() const;
    /// False while a login is under way.
    bool isFacebookLoginFinish() const;
    bool isInviteEnabled() const;

    /// Behind the connecting popup, unless it is silent.
    void facebookLogin(bool silent = false);
    /// Nothing changes until the phone confirms it.
    void facebookLogout() { _helper.facebookLogout(); }
    void changeFacebookState() { hasFacebookLogin() ? facebookLogout() : facebookLogin(); }

    /// Grants the day's extra play of the fish adventure or the Christmas event, without waiting for the outcome.
    void shareGame(board::LevelMode event);
    /// Logs in first if need be.
    void inviteFriends();
    /// Has the map redrawn, once, if a login for an invitation has completed.
    void refreshMap();
    /// Ends a login under way without merging, for the last write of a run: the own card takes back the account that
    /// it held before, and the login flag and its preference stay, so that the next start's login finds the profile as
    /// this one did. Nothing is saved or uploaded here. Without a login under way, changes nothing.
    void abandonLogin();

private:
    FacebookHelperJNI::Handlers handlers();
    void onFacebookSetUser(const core::JsonReader& user);
    void onFacebookLogin(bool succeeded);
    void onFacebookLogout();
    void inviteSuccess();

    void awaitAnswer(float patience);
    void updateFrame(float dt) override;
    void completeLogin();
    void failLogin();
    void endLogin();
    void restoreFormerAccount();
    FormerAccount formerAccount() const;
    bool needToOverride() const;
    void setFacebookLogin(bool isLoggedIn);

    const Platform& _platform;
    const Context& _context;
    UserData& _userData;
    Collaborators _with;
    /// The own card as it was before the account of the login under way was written on it.
    std::optional<PlayerInfo> _formerCard;
    std::optional<float> _patienceLeft;
    bool _needInvite = false;
    bool _needRefresh = false;
    FacebookHelperJNI _helper;
    core::Subscription _frameUpdates;
};

}  // namespace player
