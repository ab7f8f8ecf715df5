/*
 * Answers friends' messages: an answer leaves the inbox at once and goes to the server, and its
 * queued mail is deleted only when the server confirms it. Answers still queued can therefore be
 * sent again through redomail().
 */
#include "player/friends/friend_answers.h"

#include "core/log.h"
#include "player/profile/mail_queue.h"

namespace player {

void FriendAnswers::dealSendLife(const GameIds& ids) {
    answer("sendlife.php", MessageType::sendLife, ids);
}

void FriendAnswers::receiveLife(const GameIds& ids) {
    answer("receivelife.php", MessageType::giveLife, ids);
}

void FriendAnswers::refuseFriend(const GameIds& ids) {
    answer("refusefriend2.php", MessageType::acceptFriend, ids);
}

void FriendAnswers::acceptUnlockWithId(const GameIds& ids) {
    answer("sendunlock.php", MessageType::sendUnlock, ids);
}

void FriendAnswers::acceptUnlock(const std::string& id) {
    _inbox.deleteRequest(id, MessageType::sendUnlock);
    _server.tell("sendunlock.php", {id}, [] { core::log("accept unlock success"); });
}

void FriendAnswers::redomail() {
    const MailReplay replay = _queue.redomail();
    receiveLife(replay.receiveLife);
    dealSendLife(replay.sendLife);
    refuseFriend(replay.refuseFriend);
    acceptUnlockWithId(replay.acceptUnlock);
}

void FriendAnswers::answer(std::string_view endpoint, MessageType type, const GameIds& ids) {
    // redomail() passes all four lists, and an empty one costs no request.
    if (ids.empty()) return;
    _inbox.deleteRequests(ids, type);
    // The ids are copied into the callback, as the caller's list may be gone when the server
    // answers.
    _server.tell(endpoint, ids, [this, type, ids] { _queue.deleteMails(ids, type); });
}

}  // namespace player
