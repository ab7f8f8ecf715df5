/*
 * Fetches the best scores per level from the server, hands them to the friends' cards, and ranks a
 * level from what the cards hold. A load goes through askForScores, which turns the reply into an
 * Answer, and then through takeFriendScores, which moves the tables out of that Answer onto the
 * cards. loadScores also merges the player's own record with the local progress, which can end in
 * an upload by saveScores. getLeaderboard sends nothing, so it shows the state after the last
 * answer that was taken.
 */
#include "player/friends/friend_scores.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/log.h"
#include "frame/constants/event_names.h"
#include "player/live/game_server.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/social_state.h"

namespace player {

void FriendScores::askForScores(const GameIds& ids, const std::string& ownId,
                                std::function<void(Answer& answer)> onAnswer, std::function<void()> onFailed) {
    // The records are made where the answer is parsed, from copies of the ids: the frame only hands them to the cards.
    const std::function<Answer(std::string)> read = [ids, ownId](std::string text) {
        Answer answer;
        // The exchange leaves `text` empty, so this function does not keep the raw reply while the
        // records are built from it.
        const auto reply = core::JsonReader::parse(std::exchange(text, {}));
        answer.isObject = reply.isObject();
        if (!answer.isObject) return answer;
        for (const std::string& id : ids) {
            const auto record = reply[id];
            // An id may be listed twice, for instance when two cards carry it. The check comes
            // before fromJson, so that the second "7" in 7, 7 does not build the same table again.
            if (record.isObject() && !answer.records.contains(id)) {
                answer.records.emplace(id, ScoreTable::fromJson(record));
            }
        }
        // The own record is read apart from the map and without the test for an object, so that a
        // player unknown to the server still gets an answer to merge.
        if (!ownId.empty()) {
            answer.own = ScoreTable::fromJson(reply[ownId]);
            answer.ownLevel = readLevel(reply[ownId]["curLevel"]);
        }
        return answer;
    };
    // For all their names, the score endpoints' `facebookid` and `facebookids` carry game ids.
    _context.server.postToRead("loadscore.php", {{"facebookids", idListText(ids)}}, read, std::move(onAnswer),
                               std::move(onFailed));
}

void FriendScores::loadFriendsInfo(const GameIds& ids) {
    core::log("#### load friends");
    if (ids.empty()) return;
    const auto onAnswer = [this](Answer& answer) {
        if (!answer.isObject) return;
        // The cards get their new tables first and their stars are reset afterwards. Friends
        // without a record in the answer keep both as they were.
        for (const Card& card : takeFriendScores(answer)) card->resetGameStar(_context.levels);
        _context.presenter.sendEvent(frame::EVENT_REFRESH_LEADERBOARD);
    };
    askForScores(ids, {}, onAnswer, {});
}

void FriendScores::loadScores() {
    const std::string ownId = _userData.identity.getId();
    GameIds ids = gameIdsOf(_context.social.friends);
    // The own id travels in the same request as the friends' ids, so one answer serves both the
    // cards and the merge.
    ids.push_back(ownId);
    const auto onAnswer = [this, ownId](Answer& answer) {
        if (!answer.isObject) return core::log("facebook scores loaded failed");
        if (ownId != _userData.identity.getId()) return;  // A login has brought in another profile meanwhile.
        takeFriendScores(answer);
        mergeOwnScores(answer.own, answer.ownLevel);
        // Sent last, so that listeners find the friends' scores and the merged own scores in
        // place.
        _context.presenter.sendEvent(frame::EVENT_REFRESH_SCORES);
    };
    askForScores(ids, ownId, onAnswer, [] { core::log("facebook scores loaded failed"); });
}

void FriendScores::saveScores() {
    const Identity& identity = _userData.identity;
    // Dumped once and kept, because the verify string has to be made from exactly the text that is
    // sent.
    const std::string scores = identity.getFacebookInfo().getScoreInfo().toJson().dump();
    const Form form{{"facebookid", identity.getId()},
                    {"scores", scores},
                    {"verify", _context.server.genVerifyString(identity.getId(), scores)}};
    _context.server.post("savescore.php", form, [](const std::string&) { core::log("friend upload scores succeed"); });
}

Cards FriendScores::getLeaderboard(int level) {
    const auto scoreOf = [level](const Card& card) { return card->getScoreByLevel(level); };
    Cards ranking;
    // The own card goes in first and the sort is stable, so the player stands ahead of a friend
    // with the same score. An own card with 300 and friends with 500, 300 and 0 give 500, the
    // player, then the friend with 300; the friend with 0 is left out.
    if (_userData.getBestScoreByLevel(level) > 0) ranking.push_back(ownCard(_userData.identity));
    for (const Card& card : _context.social.friends) {
        if (scoreOf(card) > 0) ranking.push_back(card);
    }
    std::ranges::stable_sort(ranking, std::greater{}, scoreOf);
    return ranking;
}

Cards FriendScores::takeFriendScores(Answer& answer) {
    Cards scored;
    // The first card of an id takes its record, and any other card of that id a copy of it.
    std::map<std::string_view, const PlayerInfo*> takers;
    answer.former.reserve(answer.records.size());
    for (const Card& card : _context.social.friends) {
        const auto record = answer.records.find(card->getGameId());
        if (record == answer.records.end()) continue;
        // The keys are views of ids inside `answer.records`, from which nothing is erased here, so
        // they stay valid. Once a record has been moved to its first card it must not be read
        // again; a second card of that id copies from the first card instead.
        const auto [taker, isFirst] = takers.try_emplace(record->first, card.get());
        ScoreTable scores = isFirst ? std::move(record->second) : taker->second->getScoreInfo();
        // The table that the card had goes into the answer and not out of scope here, so it is
        // freed together with the answer.
        answer.former.push_back(card->swapScoreInfo(std::move(scores)));
        scored.push_back(card);
    }
    return scored;
}

// Walks the levels from 1 to the higher of the two current levels. A stored score counts up to
// `storedLevel`; beyond it the local one is taken. With storedLevel 2, a local level of 3, stored
// scores of 100, 200 and 900 and local ones of 120, 150 and 80, the result is 120, 200 and 80.
void FriendScores::mergeOwnScores(const ScoreTable& stored, int storedLevel) {
    ScoreTable merged{.curLevel = std::max(storedLevel, _userData.progress.getCurLevel())};
    bool needsUpload = false;
    for (int level = 1; level <= *merged.curLevel; ++level) {
        const int local = _userData.progress.levelInfo(level).score;
        const auto entry = stored.scores.find(level);
        const bool isStored = entry != stored.scores.end();
        const bool isTrusted = isStored && level <= storedLevel;
        merged.scores[level] = isTrusted ? std::max(local, entry->second) : local;
        needsUpload = needsUpload || isTrusted || !isStored;
    }
    // Must come before the upload, since saveScores reads the scores back from the identity.
    _userData.identity.getFacebookInfo().setScoreInfo(std::move(merged));
    if (needsUpload) saveScores();
}

}  // namespace player
