#pragma once

#include "player/context.h"
#include "player/friends/request_manager.h"

namespace player {

class FriendAnswers;
class RandomFriendsManager;

/// What the player can do with inbox entries. An answer counts on this device at once. All but an agreed application
/// are queued in the profile first, and posted again at every friends load until the server has confirmed them.
class Mailbox {
public:
    Mailbox(const Context& context, UserData& userData, RandomFriendsManager& friends, FriendAnswers& answers)
        : _context(context), _userData(userData), _friends(friends), _answers(answers) {}

    /// False for a life beyond the daily limit.
    bool canAccept(const FriendRequest& request) const;
    void accept(const FriendRequest& request);
    /// Refuses an application.
    void ignore(const FriendRequest& application);
    /// With one request for each kind of entry, and without regard to the daily limit. What the queue has no room for
    /// stays in the inbox.
    void acceptAll(const FriendRequests& requests);

private:
    /// Queues the server's share of an answer, and does this device's once it is queued. False when the queue has no
    /// room: then nothing is done, and the entry waits in the inbox.
    bool queueAnswer(const FriendRequest& request);

    const Context& _context;
    UserData& _userData;
    RandomFriendsManager& _friends;
    FriendAnswers& _answers;
};

}  // namespace player
