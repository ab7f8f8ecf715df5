#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace player {

class PlayerInfo;

/// Whose the profile was when a Facebook login began.
enum class FormerAccount {
    none,   ///< Nobody's: a guest's that no account has had.
    same,   ///< The account that logs in.
    other,  ///< Another account's: the profile gives way to the cloud copy, whichever has come further.
};

/// What the profile, the save service and the leaderboards need to know of Facebook and of friends. The services of
/// those two write it; as it starts, it describes a guest without friends.
struct SocialState {
    bool hasFacebookLogin = false;
    /// False while a login is under way. Saves wait for it, because the cloud copy may yet replace the profile.
    bool isFacebookLoginFinish = true;
    /// Server events that count invitations are offered only where one can invite.
    bool isInviteEnabled = false;
    /// The cards of the game friends, in list order.
    std::vector<std::shared_ptr<PlayerInfo>> friends;
    /// Takes the plain record after every successful write while the player is logged in.
    std::function<void(const std::string& plainRecord)> uploadDatasToServer;
    /// Ends a login under way without merging: the own card takes back the account that it held before the login.
    std::function<void()> abandonLogin;
    /// Uploads the own card after a new best score.
    std::function<void()> saveScores;
};

}  // namespace player
