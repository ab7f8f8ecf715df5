#pragma once

#include <cstddef>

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
    /// False for a life that the bag has no room for: the player must be told, and the entry waits in the inbox.
    bool hasRoomFor(const FriendRequest& request) const;
    void accept(const FriendRequest& request);
    /// Refuses an application.
    void ignore(const FriendRequest& application);
    /// With one request for each kind of entry, and without regard to the daily limit. What the queue or the bag has no
    /// room for stays in the inbox. Gives the count of lives that the bag had no room for, of which the player is told.
    std::size_t acceptAll(const FriendRequests& requests);

private:
    enum class Queued { yes, noRoomInQueue, noRoomInBag };

    /// Queues the server's share of an answer, and does this device's once it is queued. Without room in the queue,
    /// or in the bag for a life, nothing is done, and the entry waits in the inbox.
    Queued queueAnswer(const FriendRequest& request);

    const Context& _context;
    UserData& _userData;
    RandomFriendsManager& _friends;
    FriendAnswers& _answers;
};

}  // namespace player
