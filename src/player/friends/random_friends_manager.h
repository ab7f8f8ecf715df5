#pragma once

#include <optional>

#include "core/clock.h"
#include "core/lifetime.h"
#include "player/context.h"
#include "player/friends/friends_server.h"
#include "player/friends/request_manager.h"

namespace player {

class FacebookFriends;
class FriendAnswers;
class FriendScores;
class UserData;

/// The game friends: players who have agreed on the game server to be friends, known by game id. Loading them also
/// fills the inbox, replays unconfirmed answers and fetches scores. A request that fails changes nothing.
class RandomFriendsManager {
public:
    struct Collaborators {
        FriendsServer& server;
        RequestManager& inbox;
        FriendAnswers& answers;
        FriendScores& scores;
        const FacebookFriends& facebookFriends;
    };

    /// Keeps its list in `friends`, where the profile and the events read it.
    RandomFriendsManager(const Context& context, UserData& userData, Cards& friends, const Collaborators& collaborators)
        : _context(context), _userData(userData), _friends(friends), _with(collaborators) {}

    /// Starts afresh for the present profile, and loads the applications made to it.
    void initData();
    void loadFriends();
    /// Loads the friends, unless that was done here within the last ten minutes for the same profile.
    void reloadFriend();

    /// In the server's order, followed by those who were agreed to since.
    const Cards& getFriendDatas() const { return _friends; }
    /// Gives the friends who are Facebook friends too their Facebook names and pictures.
    void recheckFriendsInfo();
    /// The friends and the player, by stars and then by level, best first.
    Cards getRanking();

    /// Asks for players to suggest as friends.
    void loadStranger(const std::function<void(const Cards& strangers)>& onOk, const Outcome& onFail);
    /// Applies to be a friend of these. Any answer counts as done.
    void sendAddFriendInfo(const GameIds& ids, const Outcome& onOk);
    /// Agrees to applications. They are hidden at once, and leave the inbox however the request ends.
    void acceptFriend3(const Cards& applicants);
    void delFriend2(const GameIds& ids);

    void sendMessageAskForLife(const GameIds& ids);

    /// The friends who can still be asked to help with the page gate.
    Cards getUnlockFriendDatas() const;
    void sendAskUnlock(const GameIds& ids);
    /// Once no gate is closed, tells the server that the friends' help is used up.
    void replyUnlock();

private:
    void loadFriendApply();
    /// Adds the friend to the list, and what the friend has done to `entries`, for the inbox.
    void takeFriend(const core::JsonReader& record, std::vector<std::pair<Card, MessageType>>& entries);
    void takeAgreed(const Cards& applicants, const core::JsonReader& reply);
    Card newCard(const core::JsonReader& record) const;

    const Context& _context;
    UserData& _userData;
    Cards& _friends;
    Collaborators _with;
    std::string _bindId;
    std::optional<core::Seconds> _lastLoadFriendTime;
    /// Renewed by initData, so that no answer meant for the former profile fills the lists.
    core::Lifetime _session;
};

}  // namespace player
