#pragma once

#include <set>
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

    /// Does nothing while the inbox holds an entry of that player and type, even a hidden one.
    void addRequest(const Card& card, MessageType type);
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
    using Key = std::pair<std::string, MessageType>;

    FriendRequests::iterator find(const std::string& gameId, MessageType type);
    Card getSystemPlayer() const;

    const Context& _context;
    const UserData& _userData;
    FriendRequests _totalRequest;
    /// The game id and type of each entry, so that a load of many friends need not search the inbox for every flag.
    /// A login empties the inbox before it gives cards other game ids. The Facebook friends' import, which answers
    /// after that, could still give a card in the inbox another id; its key would then stand until the next login.
    std::set<Key> _keys;
};

}  // namespace player
