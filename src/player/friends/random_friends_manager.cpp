/*
 * Keeps the list of game friends in step with the server and starts the work that depends on it.
 * initData binds the manager to the present profile and loads applications; loadFriends rebuilds
 * the list and then fills the inbox, replays queued answers, fetches scores and settles used help.
 * Answers that change the friends list or the inbox run under a guard of `_session`, which
 * initData renews, so those asked for under a former profile are dropped.
 */
#include "player/friends/random_friends_manager.h"

#include <algorithm>
#include <set>

#include "core/log.h"
#include "core/server_limits.h"
#include "player/friends/facebook_friends.h"
#include "player/friends/friend_answers.h"
#include "player/friends/friend_scores.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"

namespace player {

namespace {

using Records = std::vector<core::JsonReader>;

/// The flags of a friend's record that become inbox entries. They say what the friend has done.
constexpr std::pair<std::string_view, MessageType> kInboxFlags[] = {
    {"sendlife", MessageType::giveLife},
    {"asklife", MessageType::sendLife},
    {"askunlock", MessageType::sendUnlock},
};

/// Any value but false sets a flag, even 0.
bool isSet(const core::JsonReader& flag) {
    // A record that lacks the flag leaves it unset, while a flag of 0 dumps as "0" and so counts
    // as set.
    return flag.exists() && flag.dump() != "false";
}

// Works on a copy of the list, so the caller's list keeps its members; the cards themselves are
// shared with it.
Cards withUnlockMark(Cards cards, bool isMarked) {
    std::erase_if(cards, [isMarked](const Card& card) { return card->isEnableUnlock() != isMarked; });
    return cards;
}

}  // namespace

void RandomFriendsManager::initData() {
    // Renewed before loadFriendApply takes its guard, so that the new request belongs to the new
    // session and the older ones do not.
    _session.renew();
    _friends.clear();
    _bindId = _userData.identity.getId();
    // Without a time, the next reloadFriend loads at once, however recently the former profile's
    // friends were loaded.
    _lastLoadFriendTime.reset();
    loadFriendApply();
}

void RandomFriendsManager::loadFriendApply() {
    _with.server.loadPlayers("loadapply.php", core::kMostApplicants, _session.guard([this](const Records& records) {
        std::vector<std::pair<Card, MessageType>> applications;
        for (const auto& record : records) applications.emplace_back(newCard(record), MessageType::acceptFriend);
        _with.inbox.addRequests(applications);
        recheckFriendsInfo();
        _context.presenter.updateMainFrameIcon();
    }));
}

void RandomFriendsManager::loadFriends() {
    core::log("#+++++++++++++++++");
    const auto takeFriends = [this](const Records& records) {
        // Cleared when the answer is here and not when it is asked for, so a failed load leaves
        // the former list standing.
        _friends.clear();
        std::vector<std::pair<Card, MessageType>> entries;
        for (const auto& record : records) takeFriend(record, entries);
        // The entries go in before the replay. The server may still report a request whose answer
        // is queued, and the replay can then take that entry out again.
        _with.inbox.addRequests(entries);
        _with.answers.redomail();
        _with.scores.loadFriendsInfo(gameIdsOf(_friends));
        _with.scores.loadScores();
        // Relies on the marks that takeFriend has just set from this answer.
        replyUnlock();
        _context.presenter.updateMainFrameIcon();
    };
    _with.server.loadPlayers("loadfriend2.php", core::kMostFriends, _session.guard(takeFriends),
                             [] { core::log("load fail"); });
}

void RandomFriendsManager::takeFriend(const core::JsonReader& record,
                                      std::vector<std::pair<Card, MessageType>>& entries) {
    // The card comes from the Facebook friends, looked up by the record's `userid`, and is then
    // filled from the record.
    const Card card = _with.facebookFriends.getPlayerInfoByUserId(record["userid"].textOr());
    readPlayer(record, *card);
    card->setEnableUnlock(isSet(record["sendunlock"]));
    _friends.push_back(card);
    for (const auto& [flag, type] : kInboxFlags) {
        // One record can give several entries that share a card: with `sendlife` and `asklife`
        // both set, the inbox gets a giveLife and a sendLife entry for the same friend.
        if (isSet(record[flag])) entries.emplace_back(card, type);
    }
}

void RandomFriendsManager::reloadFriend() {
    // While the profile is not the one that initData bound, each call loads, and the time of the
    // last load is left alone.
    if (_userData.identity.getId() != _bindId) return loadFriends();
    const core::Seconds now = _context.deviceClock.now();
    // The time is noted when the request is sent, so a load that fails counts too. With an
    // interval of 600 and a load at 1000, a call at 1600 is still skipped and one at 1601 loads.
    if (_lastLoadFriendTime && now - *_lastLoadFriendTime <= frame::loadFriendInfoInterval) return;
    _lastLoadFriendTime = now;
    loadFriends();
}

void RandomFriendsManager::recheckFriendsInfo() {
    for (const Card& card : _friends) _with.facebookFriends.recheckFBData(*card);
}

Cards RandomFriendsManager::getRanking() {
    recheckFriendsInfo();
    // Sorted as a copy, since `_friends` has to keep the server's order.
    Cards ranking = _friends;
    ranking.push_back(ownCard(_userData.identity));
    // The sort reads stars and level from the cards, so the own card must be brought up to date
    // from the progress first.
    ranking.back()->setGameStar(_userData.progress.getTotalStar());
    ranking.back()->setGameLevel(_userData.progress.getCurLevel());
    // Pairs compare by stars and then by level: 30 stars at level 12 come before 30 at level 10,
    // and both before 29 at level 40. The player was added last, so a friend with equal values
    // stays ahead.
    std::ranges::stable_sort(ranking, std::greater{},
                             [](const Card& card) { return std::pair(card->getGameStar(), card->getGameLevel()); });
    return ranking;
}

void RandomFriendsManager::loadStranger(const std::function<void(const Cards&)>& onOk, const Outcome& onFail) {
    const auto takeStrangers = [this, onOk](const Records& records) {
        Cards strangers;
        for (const auto& record : records) strangers.push_back(newCard(record));
        // Called without a check, so `onOk` must hold a function. The strangers' cards are handed
        // over and not kept here.
        onOk(strangers);
    };
    _with.server.loadPlayers("loadstranger.php", core::kMostStrangers, takeStrangers, onFail);
}

void RandomFriendsManager::sendAddFriendInfo(const GameIds& ids, const Outcome& onOk) {
    _with.server.post("applyfriend.php", ids, [onOk](const core::JsonReader&) { return onOk ? onOk() : void(); }, {});
}

void RandomFriendsManager::acceptFriend3(const Cards& applicants) {
    const GameIds ids = gameIdsOf(applicants);
    // Hidden before the request goes out, so the player cannot answer an application twice while
    // the server is busy with it. The entries stay in the inbox, which keeps a reload from adding
    // them anew.
    for (const auto& id : ids) _with.inbox.ignoreRequest(id, MessageType::acceptFriend);
    auto onReply = _session.guard([this, applicants](const core::JsonReader& reply) { takeAgreed(applicants, reply); });
    // A failure runs the same handler with an empty reader. That names nobody, so no friend is
    // added, but the applications still leave the inbox.
    _with.server.post("agreefriend3.php", ids, onReply, [onReply]() mutable { onReply(core::JsonReader()); });
}

void RandomFriendsManager::takeAgreed(const Cards& applicants, const core::JsonReader& reply) {
    // Only the applicants that the answer names are agreed: any other id would be sent on with the scores, unchecked.
    // The server answers for the ids that it was sent, so the answer is read no further than to the last of them.
    const core::JsonReader succeeded = reply["success"];
    const std::size_t named = succeeded.isList() ? succeeded.size() : 0;
    std::set<std::string> unnamed;
    for (const Card& card : applicants) unnamed.insert(card->getGameId());
    std::set<std::string> agreedIds;
    for (std::size_t index = 0; index < named && !unnamed.empty(); ++index) {
        // extract takes an id out of `unnamed`, so it is found once at most. For applicants A and
        // B and an answer of B, X, B, the first B moves to `agreedIds`, X and the second B find
        // nothing, and A stays unnamed.
        if (auto id = unnamed.extract(succeeded.at(index).textOr())) agreedIds.insert(std::move(id));
    }
    GameIds agreed;
    for (const Card& card : applicants) {
        const std::string& id = card->getGameId();
        // erase gives 1 for the first card of an agreed id and 0 after that, so two applications
        // with one id add one friend.
        if (agreedIds.erase(id) == 0) continue;
        agreed.push_back(id);
        // A friends load that finished meanwhile may have brought this player already.
        if (!findCard(_friends, id)) _friends.push_back(card);
    }
    // Takes out the refused and unnamed applicants too, not just the agreed ones.
    _with.inbox.deleteRequests(gameIdsOf(applicants), MessageType::acceptFriend);
    _with.scores.loadFriendsInfo(agreed);
}

void RandomFriendsManager::delFriend2(const GameIds& ids) {
    // The friends leave the list when the server has answered "OK"; until then, and after any
    // other answer, they stay.
    _with.server.tell("delfriend2.php", ids, _session.guard([this, ids] {
        std::erase_if(_friends, [&ids](const Card& card) { return std::ranges::count(ids, card->getGameId()) > 0; });
    }));
}

void RandomFriendsManager::sendMessageAskForLife(const GameIds& ids) {
    _with.server.tell("asklife.php", ids);
}

Cards RandomFriendsManager::getUnlockFriendDatas() const {
    return withUnlockMark(_friends, false);
}

void RandomFriendsManager::sendAskUnlock(const GameIds& ids) {
    _with.server.tell("askunlock.php", ids, [] { core::log("send success"); });
}

void RandomFriendsManager::replyUnlock() {
    const Cards helpers = withUnlockMark(_friends, true);
    // While a gate is still closed the help is not used up, so the marks stay for a later call.
    if (_userData.progress.needUnlock() || helpers.empty()) return;
    _with.server.tell("receiveunlock.php", gameIdsOf(helpers), [helpers] {
        core::log("receive unlock success");
        // The marks fall after the server's "OK", so a request that failed is made again after the
        // next load. The handler holds the cards themselves and works even if the list has been
        // rebuilt meanwhile.
        for (const Card& card : helpers) card->setEnableUnlock(false);
    });
}

Card RandomFriendsManager::newCard(const core::JsonReader& record) const {
    // Makes a fresh card for each record, even if a friend's card with that game id exists.
    auto card = std::make_shared<PlayerInfo>(_context.social);
    readPlayer(record, *card);
    return card;
}

}  // namespace player
