/*
 * Carries out the player's answers to inbox entries. Agreed applications go straight to
 * RandomFriendsManager; other answers pass through queueAnswer, which enters them in the profile's
 * mail and applies their effect on this device, before FriendAnswers tells the server. accept and
 * ignore post one answer, while acceptAll queues a whole list first and then posts the queue.
 */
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

bool Mailbox::hasRoomFor(const FriendRequest& request) const {
    // A life whose taking is queued has been granted already.
    return request.type != MessageType::giveLife || _userData.mail.isQueued(request.info->getGameId(), request.type) ||
           _userData.toolModel.room(kLife) > 0;
}

void Mailbox::accept(const FriendRequest& request) {
    if (request.type == MessageType::acceptFriend) return _friends.acceptFriend3({request.info});
    // Without a place in the queue or the bag nothing is posted either, so the server and this
    // device stay in step and the player can answer again later.
    if (queueAnswer(request) != Queued::yes) return;
    const std::string& id = request.info->getGameId();
    if (request.type == MessageType::sendLife) _answers.dealSendLife({id});
    if (request.type == MessageType::sendUnlock) _answers.acceptUnlock(id);
    if (request.type == MessageType::giveLife) {
        _context.statistics.sendItemGet(core::toInt(kLife), 1, getEventId(stat::FRIEND_GIFT));
        _answers.receiveLife({id});
    }
}

void Mailbox::ignore(const FriendRequest& application) {
    // A refusal is queued under the application's own type, for which queueAnswer changes nothing
    // but the queue.
    if (queueAnswer(application) == Queued::yes) _answers.refuseFriend({application.info->getGameId()});
}

std::size_t Mailbox::acceptAll(const FriendRequests& requests) {
    Cards applicants;
    std::size_t unqueued = 0;
    std::size_t overBag = 0;
    for (const FriendRequest& request : requests) {
        if (request.type == MessageType::acceptFriend) {
            applicants.push_back(request.info);
            continue;
        }
        const Queued queued = queueAnswer(request);
        // Adding the comparison counts one for true and none for false.
        unqueued += queued == Queued::noRoomInQueue;
        overBag += queued == Queued::noRoomInBag;
    }
    if (unqueued > 0) core::log("no room to queue {} answers, which wait in the inbox", unqueued);
    if (overBag > 0) core::log("no room in the bag for {} lives, which wait in the inbox", overBag);
    _friends.acceptFriend3(applicants);
    // Runs after the loop, so that one replay covers what was just queued as well as what was left
    // from before.
    _answers.redomail();
    return overBag;
}

Mailbox::Queued Mailbox::queueAnswer(const FriendRequest& request) {
    // Asked before addMail, so that a life that does not fit leaves no answer in the queue. The
    // other way round, the server would hear that a life was taken which the player never got.
    if (!hasRoomFor(request)) return Queued::noRoomInBag;
    const MailQueue::Added added = _userData.mail.addMail(request.info->getGameId(), request.type);
    if (added == MailQueue::Added::noRoom) return Queued::noRoomInQueue;
    // A life whose taking is queued already has been granted, and the server still owes the word that it was taken.
    if (request.type == MessageType::giveLife && added == MailQueue::Added::added) {
        // Granted on the first queueing alone. If the same life is accepted again while its answer
        // is queued, the result is still `yes`, so the answer is posted again, but the bag gains 1
        // and not 2.
        _userData.energyBags.addEnergyBag(kLife, 1);
        _context.tracker.logReceiveLife();
    }
    if (request.type == MessageType::sendUnlock) request.info->setEnableUnlock(false);
    return Queued::yes;
}

}  // namespace player
