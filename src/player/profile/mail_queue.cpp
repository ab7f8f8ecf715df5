/*
 * Remembers inbox actions until they are confirmed, and keeps the system player's messages beside
 * them. Each action is held twice: in a list that keeps the order and is saved, and in a set that
 * answers whether it is queued. Loading, adding and deleting change both together. An action stays
 * through redomail, which only sorts the list by what to send, and leaves through deleteMails.
 */
#include "player/profile/mail_queue.h"

#include <algorithm>

#include "player/amounts.h"
#include "player/profile/player_info.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/social_state.h"

namespace player {

namespace {

/// The inbox holds one entry of each type for a player, the system player too, so no game has more of its messages.
constexpr auto kMostLocalRequests = static_cast<std::size_t>(core::toInt(MessageType::sendUnlock));

std::optional<MessageType> readType(const core::JsonReader& saved) {
    // The number becomes a type before it is checked; the range test below is what keeps out
    // values that no message has.
    const MessageType type{saved["type"].integerOr(0)};
    return type >= MessageType::askForLife && type <= MessageType::sendUnlock ? std::optional(type) : std::nullopt;
}

// Only a bad type drops the message. A missing number is read as 0 and a missing date as -1.
std::optional<LocalRequest> loadedRequest(const core::JsonReader& saved) {
    const auto type = readType(saved);
    if (!type) return std::nullopt;
    return LocalRequest{*type, saved["number"].count().value_or(0), readStamp(saved["date"]).value_or(-1)};
}

core::Json savedRequest(const LocalRequest& request) {
    return core::Json::object(
        {{"type", core::toInt(request.type)}, {"number", request.number}, {"date", request.date}});
}

std::optional<Mail> loadedMail(const core::JsonReader& saved) {
    const auto type = readType(saved);
    // The id goes back to the server, which would refuse the whole list for it.
    const auto userid = readId(saved["userid"]);
    if (!type || !userid) return std::nullopt;
    return Mail{*userid, *type};
}

core::Json savedMail(const Mail& mail) {
    return core::Json::object({{"userid", mail.userid}, {"type", core::toInt(mail.type)}});
}

/// Clears the unlock mark of that friend, and says whether the friend is loaded.
bool clearUnlockMark(const SocialState& social, const std::string& userid) {
    const auto found = std::ranges::find(social.friends, userid, &PlayerInfo::getGameId);
    if (found == social.friends.end()) return false;
    (*found)->setEnableUnlock(false);
    return true;
}

}  // namespace

void MailQueue::serialize(Archive& archive) {
    archive.field(
        "mailArray", [this](const auto& saved) { load(saved); },
        [this] { return core::Json::listOf(_mailArray, savedMail); });
    // The inbox dates them by the device's clock.
    const auto bringBack = [this](core::Seconds now) {
        bool wasAhead = false;
        for (auto& request : _localRequests) {
            // Compared before the date is cut, or the answer would always be false. With now at
            // 1000, dates 900 and 1200 become 900 and 1000, and the result is true.
            wasAhead = wasAhead || request.date > now;
            request.date = std::min(request.date, now);
        }
        return wasAhead;
    };
    archive.field(
        "request", StampClock::device,
        [this, bringBack](const auto& saved, auto now) {
            _localRequests = readList(saved, loadedRequest, kMostLocalRequests);
            if (now) bringBack(*now);
        },
        [this] { return core::Json::listOf(_localRequests, savedRequest); }, bringBack);
}

void MailQueue::load(const core::JsonReader& saved) {
    // The set has to be emptied with the list, since a pair left in it would make the loop take a
    // saved action for a duplicate.
    reset();
    // No more actions than a game can owe, each once, as addMail queues them.
    for (std::size_t index = 0; saved.isList() && index < saved.size() && _mailArray.size() < kLongestQueue; ++index) {
        auto mail = loadedMail(saved.at(index));
        // The set takes copies of the id and type before the mail is moved into the list.
        if (mail && _queued.emplace(mail->userid, mail->type).second) _mailArray.push_back(std::move(*mail));
    }
}

MailQueue::Added MailQueue::addMail(const std::string& userid, MessageType type) {
    // Asked before the room, so a repeat in a full queue is reported as alreadyQueued and not as
    // noRoom.
    if (_queued.contains({userid, type})) return Added::alreadyQueued;
    if (_mailArray.size() >= kLongestQueue) return Added::noRoom;
    _queued.emplace(userid, type);
    _mailArray.push_back({userid, type});
    _context.save.saveData();
    return Added::added;
}

void MailQueue::deleteMails(const std::vector<std::string>& userids, MessageType type) {
    std::size_t deleted = 0;
    // An erase counts 1 for a queued pair and 0 otherwise, so an id given twice counts once. When
    // nothing was queued, there is no pass over the list and no save.
    for (const std::string& userid : userids) deleted += _queued.erase({userid, type});
    if (deleted == 0) return;
    // The set is already reduced here and decides which mails stay; the rest keep their order.
    std::erase_if(_mailArray, [this](const Mail& mail) { return !_queued.contains({mail.userid, mail.type}); });
    _context.save.saveData();
}

MailReplay MailQueue::redomail() {
    MailReplay replay;
    for (const auto& [userid, type] : _mailArray) {
        if (type == MessageType::giveLife) replay.receiveLife.push_back(userid);
        if (type == MessageType::sendLife) replay.sendLife.push_back(userid);
        if (type == MessageType::acceptFriend) replay.refuseFriend.push_back(userid);
        // The mark is cleared only for sendUnlock, as the left side is tested first. Help for a
        // friend who is not loaded is left out of this replay but stays queued for a later one.
        if (type == MessageType::sendUnlock && clearUnlockMark(_context.social, userid)) {
            replay.acceptUnlock.push_back(userid);
        }
    }
    return replay;
}

void MailQueue::setLocalRequest(std::vector<LocalRequest> requests) {
    _localRequests = std::move(requests);
    _context.save.saveData();
}

}  // namespace player
