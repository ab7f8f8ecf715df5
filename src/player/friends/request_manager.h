#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "frame/constants/constants.h"
#include "player/context.h"
#include "player/friends/card.h"

namespace player {

class UserData;

using frame::MessageType;

/// One entry of the inbox. Its type is named after the answer: `sendLife` is a friend who asks for one.
struct FriendRequest {
    Card info;
    MessageType type;
    int number = 1;
    core::Seconds date = -1;
    /// Hidden while an answer is on its way.
    bool ignore = false;
};
using FriendRequests = std::vector<FriendRequest>;

/// The inbox: what friends ask for and send, and who wants to be a friend. It is rebuilt from the server in every run.
class RequestManager {
public:
    RequestManager(const Context& context, const UserData& userData) : _context(context), _userData(userData) {}

    /// Does nothing while the inbox holds an entry of that player and type, even a hidden one. The player is known by
    /// the game id that the entry's card has now, which the Facebook friends' import can change.
    void addRequest(const Card& card, MessageType type) { addRequests({{card, type}}); }
    /// As addRequest for each in turn, in one pass over the inbox.
    void addRequests(const std::vector<std::pair<Card, MessageType>>& entries);
    void ignoreRequest(const std::string& gameId, MessageType type);
    /// Removes the entries of that type of these players, in one pass over the inbox.
    void deleteRequests(const std::vector<std::string>& gameIds, MessageType type);
    void deleteRequest(const std::string& gameId, MessageType type) { deleteRequests({gameId}, type); }
    void clearTotalRequest();

    /// The entries that wait for an answer, oldest first.
    FriendRequests getRequests() const;
    int getRequestCount() const;

    /// The game's own messages, which the profile keeps, as coming from the system player. They are not in the inbox.
    FriendRequests getSystemMessages() const;

private:
    FriendRequests::iterator find(const std::string& gameId, MessageType type);
    Card getSystemPlayer() const;

    const Context& _context;
    const UserData& _userData;
    FriendRequests _totalRequest;
};

}  // namespace player
