#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "core/server_limits.h"
#include "frame/constants/constants.h"
#include "player/context.h"

namespace player {

class Archive;

using frame::MessageType;

/// A message from the system player, which lives in the profile and not on the server.
struct LocalRequest {
    MessageType type;
    int number = 0;
    core::Seconds date = -1;
};

/// An inbox action that was applied on this device and that the server has not confirmed.
struct Mail {
    std::string userid;
    MessageType type;

    bool operator==(const Mail&) const = default;
};

/// The game ids whose inbox actions the server has yet to confirm, by what must be sent again.
struct MailReplay {
    std::vector<std::string> receiveLife;
    std::vector<std::string> sendLife;
    std::vector<std::string> refuseFriend;
    std::vector<std::string> acceptUnlock;
};

/// The saved side of the inbox: actions taken on this device that the server has not confirmed, and local messages.
class MailQueue {
public:
    /// A game owes answers only to its friends and to the applications that it was shown. So many ids also fit in one
    /// request to the friends' endpoints.
    static constexpr std::size_t kLongestQueue = core::kMostOwedAnswers;

    enum class Added { added, alreadyQueued, noRoom };

    explicit MailQueue(const Context& context) : _context(context) {}

    /// Empties the queue. The local messages belong to the inbox and stay.
    void reset() {
        _mailArray.clear();
        _queued.clear();
    }
    void serialize(Archive& archive);

    /// Queues an action, once, while there is room. `acceptFriend` stands for a refused application. An action that
    /// finds no room must not be taken, since the server would never hear of it.
    Added addMail(const std::string& userid, MessageType type);
    bool isQueued(const std::string& userid, MessageType type) const { return _queued.contains({userid, type}); }
    void deleteMail(const std::string& userid, MessageType type) { deleteMails({userid}, type); }
    /// As deleteMail for each, in one pass over the queue.
    void deleteMails(const std::vector<std::string>& userids, MessageType type);
    /// What the friends service must send again. Unlock help is replayed only for loaded friends, whose unlock marks
    /// are cleared here. Everything stays queued until deleteMail.
    MailReplay redomail();

    const std::vector<LocalRequest>& getLocalRequest() const { return _localRequests; }
    void setLocalRequest(std::vector<LocalRequest> requests);

private:
    void load(const core::JsonReader& saved);

    const Context& _context;
    std::vector<Mail> _mailArray;
    /// What _mailArray holds, so that a long queue is quick to add to.
    std::set<std::pair<std::string, MessageType>> _queued;
    std::vector<LocalRequest> _localRequests;
};

}  // namespace player
