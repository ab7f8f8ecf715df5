#pragma once

#include "player/friends/friends_server.h"
#include "player/friends/request_manager.h"

namespace player {

class MailQueue;

/// Tells the server how the player has answered inbox entries. Each answer takes its entries out of the inbox at once,
/// and out of the profile's mail queue when the server has confirmed it. None posts an empty list.
class FriendAnswers {
public:
    FriendAnswers(FriendsServer& server, RequestManager& inbox, MailQueue& queue)
        : _server(server), _inbox(inbox), _queue(queue) {}

    /// Gives a life to friends who asked for one.
    void dealSendLife(const GameIds& ids);
    /// Says that the lives of these friends have been taken.
    void receiveLife(const GameIds& ids);
    void refuseFriend(const GameIds& ids);
    /// Helps with the page gates of these friends.
    void acceptUnlockWithId(const GameIds& ids);
    /// Helps one friend and leaves the answer queued, so the next replay posts it once more.
    void acceptUnlock(const std::string& id);

    /// Posts all that is still queued.
    void redomail();

private:
    void answer(std::string_view endpoint, MessageType type, const GameIds& ids);

    FriendsServer& _server;
    RequestManager& _inbox;
    MailQueue& _queue;
};

}  // namespace player
