#include "player/friends/mailbox.h"

#include "core/log.h"
#include "core/numbers.h"
#include "player/friends/friend_answers.h"
#include "player/friends/random_friends_manager.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"

namespace player {

namespace {

constexpr core::ToolType kLife = core::ToolType::energy1;

}  // namespace

bool Mailbox::canAccept(const FriendRequest& request) const {
    return request.type != MessageType::giveLife || !_userData.daily.isEnergyAcceptMax();
}

void Mailbox::accept(const FriendRequest& request) {
    if (request.type == MessageType::acceptFriend) return _friends.acceptFriend3({request.info});
    if (!queueAnswer(request)) return;
    const std::string& id = request.info->getGameId();
    if (request.type == MessageType::sendLife) _answers.dealSendLife({id});
    if (request.type == MessageType::sendUnlock) _answers.acceptUnlock(id);
    if (request.type == MessageType::giveLife) {
        _context.statistics.sendItemGet(core::toInt(kLife), 1, getEventId(stat::FRIEND_GIFT));
        _answers.receiveLife({id});
    }
}

void Mailbox::ignore(const FriendRequest& application) {
    if (queueAnswer(application)) _answers.refuseFriend({application.info->getGameId()});
}

void Mailbox::acceptAll(const FriendRequests& requests) {
    Cards applicants;
    std::size_t unqueued = 0;
    for (const FriendRequest& request : requests) {
        if (request.type == MessageType::acceptFriend) {
            applicants.push_back(request.info);
        } else if (!queueAnswer(request)) {
            ++unqueued;
        }
    }
    if (unqueued > 0) core::log("no room to queue {} answers, which wait in the inbox", unqueued);
    _friends.acceptFriend3(applicants);
    _answers.redomail();
}

bool Mailbox::queueAnswer(const FriendRequest& request) {
    const MailQueue::Added added = _userData.mail.addMail(request.info->getGameId(), request.type);
    if (added == MailQueue::Added::noRoom) return false;
    // A life whose taking is queued already has been granted, and the server still owes the word that it was taken.
    if (request.type == MessageType::giveLife && added == MailQueue::Added::added) {
        _userData.energyBags.addEnergyBag(kLife, 1);
        _context.tracker.logReceiveLife();
    }
    if (request.type == MessageType::sendUnlock) request.info->setEnableUnlock(false);
    return true;
}

}  // namespace player
