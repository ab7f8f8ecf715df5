#pragma once

#include <functional>
#include <string>

#include "core/lifetime.h"
#include "player/context.h"

namespace player {

struct CloudAnswer;
class DataManager;
class FacebookFriends;
class OfferList;
class RandomFriendsManager;
class UserData;
enum class FormerAccount;

/// The copy of the save that the game server keeps for a Facebook account, and what makes the profile that account's.
class CloudCopy {
public:
    static constexpr int kFirstLoginDiamonds = 20;

    struct Collaborators {
        DataManager& dataManager;
        OfferList& offerList;
        FacebookFriends& facebookFriends;
        RandomFriendsManager& friends;
    };

    CloudCopy(const Context& context, UserData& userData, const Collaborators& collaborators)
        : _context(context), _userData(userData), _with(collaborators) {}

    /// Replaces the copy of the own card's account, if it has one. A failure is made good by the next save.
    void uploadDatasToServer(const std::string& plainRecord);
    /// Fetches the account's copy and merges it, in place of any download under way. `former` says whose the profile
    /// was before this login. Unless `onDone` hears true, nothing has changed.
    void downloadDatasFromServer(FormerAccount former, const std::function<void(bool isMerged)>& onDone);
    void cancelDownload() { _download.renew(); }

private:
    bool merge(const CloudAnswer& answer, FormerAccount former);
    void firstTimeLogin();
    void bindFacebookId(bool isFirstTimeLogin);
    const std::string& facebookId() const;

    const Context& _context;
    UserData& _userData;
    Collaborators _with;
    core::Lifetime _download;
};

}  // namespace player
