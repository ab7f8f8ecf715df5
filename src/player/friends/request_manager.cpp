/*
 * Holds the inbox as one list in order of arrival, where an entry is known by its type and the
 * present game id of its card. Adding skips a pair that is already there; ignoring hides an entry
 * but leaves it in place, so it goes on blocking its pair until it is deleted. Messages from the
 * game itself are built from the profile's mail at each call and never enter the list.
 */
#include "player/friends/request_manager.h"

#include <algorithm>
#include <set>

#include "core/log.h"
#include "player/live/server_clock.h"
#include "player/profile/user_data.h"

namespace player {

void RequestManager::addRequests(const std::vector<std::pair<Card, MessageType>>& entries) {
    // Taken from the cards at each call, since a card's game id can change while it is in the inbox.
    std::set<std::pair<std::string_view, MessageType>> keys;
    for (const FriendRequest& entry : _totalRequest) keys.emplace(entry.info->getGameId(), entry.type);
    // Read once, so that entries added together carry the same date.
    const core::Seconds date = _context.serverClock.getTime();
    for (const auto& [card, type] : entries) {
        // Inserting is also the test for a duplicate, and it covers the batch itself: of two
        // sendLife entries for id 7 in one call, the second is skipped.
        if (!keys.emplace(card->getGameId(), type).second) {
            core::log("already exist");
            continue;
        }
        _totalRequest.push_back({.info = card, .type = type, .date = date});
    }
}

void RequestManager::ignoreRequest(const std::string& gameId, MessageType type) {
    // Without such an entry nothing happens.
    if (const auto entry = find(gameId, type); entry != _totalRequest.end()) entry->ignore = true;
}

void RequestManager::deleteRequests(const std::vector<std::string>& gameIds, MessageType type) {
    const std::set<std::string_view> ids(gameIds.begin(), gameIds.end());
    // Hidden entries go as well. The set holds views of the caller's ids, which outlive this call.
    std::erase_if(_totalRequest, [&ids, type](const FriendRequest& entry) {
        return entry.type == type && ids.contains(entry.info->getGameId());
    });
}

void RequestManager::clearTotalRequest() {
    _totalRequest.clear();
}

FriendRequests RequestManager::getRequests() const {
    // A copy, so that a caller can walk it while its answers hide or remove entries of the inbox.
    // The cards are shared.
    FriendRequests waiting = _totalRequest;
    std::erase_if(waiting, [](const FriendRequest& entry) { return entry.ignore; });
    return waiting;
}

int RequestManager::getRequestCount() const {
    // Counts by the same flag as getRequests, so the number matches the length of that list
    // without copying it.
    return static_cast<int>(std::ranges::count(_totalRequest, false, &FriendRequest::ignore));
}

FriendRequests RequestManager::getSystemMessages() const {
    FriendRequests messages;
    for (const auto& [type, number, date] : _userData.mail.getLocalRequest()) {
        messages.push_back({.info = getSystemPlayer(), .type = type, .number = number, .date = date});
    }
    return messages;
}

FriendRequests::iterator RequestManager::find(const std::string& gameId, MessageType type) {
    // Gives the first match. Two entries can share a pair when a card's game id changed after it
    // was added.
    return std::ranges::find_if(_totalRequest, [&](const FriendRequest& entry) {
        return entry.type == type && entry.info->getGameId() == gameId;
    });
}

Card RequestManager::getSystemPlayer() const {
    auto card = std::make_shared<PlayerInfo>(_context.social);
    // The system player carries the player's own game id, so these cards cannot be told apart from
    // the player by id.
    card->setGameId(_userData.identity.getId());
    card->setGameName("Mirabou");
    return card;
}

}  // namespace player
