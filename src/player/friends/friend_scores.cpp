#include "player/friends/friend_scores.h"

#include <algorithm>

#include "core/log.h"
#include "frame/constants/event_names.h"
#include "player/live/game_server.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/social_state.h"

namespace player {

namespace {

/// For all their names, the score endpoints' `facebookid` and `facebookids` carry game ids.
void askForScores(GameServer& server, const GameIds& ids, const GameServer::OnReply& onReply) {
    server.ask("loadscore.php", {{"facebookids", idListText(ids)}}, onReply);
}

}  // namespace

void FriendScores::loadFriendsInfo(const GameIds& ids) {
    core::log("#### load friends");
    if (ids.empty()) return;
    askForScores(_context.server, ids, [this](const core::JsonReader& reply) {
        if (!reply.isObject()) return;
        for (const Card& card : takeFriendScores(reply)) card->resetGameStar(_context.levels);
        _context.presenter.sendEvent(frame::EVENT_REFRESH_LEADERBOARD);
    });
}

void FriendScores::loadScores() {
    const std::string ownId = _userData.identity.getId();
    GameIds ids = gameIdsOf(_context.social.friends);
    ids.push_back(ownId);
    askForScores(_context.server, ids, [this, ownId](const core::JsonReader& reply) {
        if (!reply.isObject()) return core::log("facebook scores loaded failed");
        if (ownId != _userData.identity.getId()) return;  // A login has brought in another profile meanwhile.
        takeFriendScores(reply);
        mergeOwnScores(reply[ownId]);
        _context.presenter.sendEvent(frame::EVENT_REFRESH_SCORES);
    });
}

void FriendScores::saveScores() {
    const Identity& identity = _userData.identity;
    const std::string scores = identity.getFacebookInfo().getScoreInfo().toJson().dump();
    const Form form{{"facebookid", identity.getId()},
                    {"scores", scores},
                    {"verify", _context.server.genVerifyString(identity.getId(), scores)}};
    _context.server.post("savescore.php", form, [](const std::string&) { core::log("friend upload scores succeed"); });
}

Cards FriendScores::getLeaderboard(int level) {
    const auto scoreOf = [level](const Card& card) { return card->getScoreByLevel(level); };
    Cards ranking;
    if (_userData.getBestScoreByLevel(level) > 0) ranking.push_back(ownCard(_userData.identity));
    for (const Card& card : _context.social.friends) {
        if (scoreOf(card) > 0) ranking.push_back(card);
    }
    std::ranges::stable_sort(ranking, std::greater{}, scoreOf);
    return ranking;
}

Cards FriendScores::takeFriendScores(const core::JsonReader& reply) {
    Cards scored;
    for (const Card& card : _context.social.friends) {
        const auto record = reply[card->getGameId()];
        if (!record.isObject()) continue;
        card->setScoreInfo(ScoreTable::fromJson(record));
        scored.push_back(card);
    }
    return scored;
}

void FriendScores::mergeOwnScores(const core::JsonReader& record) {
    const ScoreTable stored = ScoreTable::fromJson(record);
    const int storedLevel = readLevel(record["curLevel"]);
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
    _userData.identity.getFacebookInfo().setScoreInfo(std::move(merged));
    if (needsUpload) saveScores();
}

}  // namespace player
