/*
 * Runs a chain of three levels from the first win to the paid gift and the ranked total. winStep
 * gathers scores in dataScore; the third win stamps lastTime and calls uploadScore, and only a
 * successful reply moves the score into totalScore. checkRemainTime is the retry and restart
 * point: it uploads again while a score is pending, and resets the chain once it is confirmed,
 * claimed and cooled down. A separate path, starting in bindLevel, fetches the final rank into
 * rankState, which claimRankBonus turns into a gift. Replies pass through _profile.guard, which
 * ties them to the profile that asked.
 */
#include "player/events/copy_info.h"

#include <algorithm>
#include <array>

#include "board/level/csv_file_reader.h"
#include "board/level/level_manager.h"
#include "core/server_limits.h"
#include "frame/constants/event_names.h"
#include "player/amounts.h"
#include "player/friends/card.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/profile/identity.h"
#include "player/reports/event_tracker.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

namespace {

/// The server names three levels for each stretch of this length.
constexpr core::Seconds kCycle = core::kWeek / 2;
constexpr core::Seconds kCoolDown = 30 * core::kMinute;
/// The period id that stands for the last finished window.
constexpr int kLastRankPeriod = 20'200'000;

/// Notes the `score` and `rank` of an answer on a card.
void takeStanding(PlayerInfo& card, const core::JsonReader& standing) {
    // A field that the answer lacks keeps the card's present value, so a partial reply never wipes
    // a known score or rank.
    card.setCopyScore(standing["score"].count().value_or(card.getCopyScore()));
    card.setRank(standing["rank"].integerOr(card.getRank()));
}

/// Nothing for a row whose score no game makes.
std::optional<PlayerInfo> readRankingRow(const core::JsonReader& row, const SocialState& social) {
    // A row without any score is still accepted; only a score that is there but cannot be read as
    // a count drops the row.
    if (row["score"].exists() && !row["score"].count()) return std::nullopt;
    PlayerInfo card(social);
    card.setGameId(row["userid"].textOr());
    card.setGameName(row["name"].textOr());
    card.setGamePicPath(row["icon"].textOr());
    takeStanding(card, row);
    return card;
}

}  // namespace

// Rows count from 1, hence the shift; a row outside 1 to 9 makes at() throw. The table is built
// once, so the returned reference stays valid.
const Rewards& CopyInfo::getGiftConfig(int row) {
    using enum RewardName;
    static const std::array<Rewards, kGiftRows> gifts{{
        {{diamond, 20}, {rearrange, 1}, {forceremove, 1}},
        {{coin2, 10000}, {energy5, 10}},
        {{coin2, 8000}, {energy5, 8}},
        {{coin2, 7000}, {energy5, 6}},
        {{coin2, 5000}, {energy5, 4}},
        {{coin2, 3000}, {energy5, 3}},
        {{coin2, 2000}, {energy5, 2}},
        {{coin2, 1000}, {energy5, 1}},
        {{coin2, 1000}},
    }};
    return gifts.at(row - 1);
}

// The same walk also serves bringBackStamps. lastTime is the one field entered as a stamp, since
// it is a reading of the server clock.
void CopyInfo::Saved::serialize(Archive& archive) {
    archive.field("_hasGuided", hasGuided);
    archive.field("_hasClaimed", hasClaimed);
    archive.field("_rankState", rankState, Archive::kAnyNumber);
    archive.field("_dataScore", dataScore);
    // The upper bound is 4, not 3, because a completed chain is stored as the step after the last.
    archive.field("_levelCur", levelCur, {1, kSteps + 1});
    archive.stamp("_lastTime", lastTime, StampClock::server);
    archive.field("_isPlaying", isPlaying);
    archive.field("_totalScore", totalScore);
}

void CopyInfo::initWithInfo(const core::JsonReader& saved) {
    _saved = restored<Saved>(saved, _context);
    // The upload flag must be cleared here: the replies that would clear it belong to the former
    // profile and are cut off by the renewal below, so a flag left set would block uploads for
    // good.
    _moveToNext = _isUploading = false;
    _profile.renew();
    if (_saved.isPlaying) resetInfo();
}

core::Json CopyInfo::getData() const {
    return savedForm(_saved);
}

const ActivityRecord* CopyInfo::period() const {
    return _context.calendar.getActivity(ActivityType::levelcopy);
}

bool CopyInfo::isLevelCopyShow() const {
    return _context.calendar.isActivityOpen(ActivityType::levelcopy);
}

// Finds the level by the half-week that is running and the step. Eight days after the start, two
// full cycles of 3.5 days have passed, so step 2 gives index 2 * 3 + 2 - 1 = 7 in openLevel.
std::optional<int> CopyInfo::getConvertLevel() const {
    if (!period() || isComplete()) return std::nullopt;
    // Flooring matters before the start: a negative time gives cycle -1 or less, so the index is
    // at most -3 + 3 - 1 = -1 and is refused. Truncating division would give cycle 0 and open the
    // first levels early.
    const std::int64_t cycle = core::floorDiv(_context.serverClock.now() - period()->startTime, kCycle);
    const std::int64_t index = cycle * kSteps + _saved.levelCur - 1;
    if (index < 0 || index >= std::ssize(period()->openLevel)) return std::nullopt;
    const int level = period()->openLevel[index];
    return board::isMainLevel(level) && _context.levels.findRecord(level) ? std::optional(level) : std::nullopt;
}

void CopyInfo::setChallenge(bool isPlaying) {
    _saved.isPlaying = isPlaying;
    _context.save.saveData();
}

// A win after completion is ignored, so levelCur never passes 4 here. Completion is tested again
// after the increment because only the third win sets the time and starts the upload.
void CopyInfo::winStep(int score) {
    if (isComplete()) return;
    ++_saved.levelCur;
    _moveToNext = true;
    addTo(_saved.dataScore, score);
    setChallenge(false);
    if (!isComplete()) return;
    _saved.lastTime = _context.serverClock.now();
    uploadScore();
}

// Leaves totalScore, rankState and lastTime alone; only the state of the current chain goes. The
// closing setChallenge call also requests the save.
void CopyInfo::resetInfo() {
    _saved.levelCur = 1;
    _saved.dataScore = 0;
    _saved.hasClaimed = _moveToNext = false;
    setChallenge(false);
}

// Can be called at any time: it does nothing without a pending score, a complete chain and a
// period, or while an earlier upload is unanswered.
void CopyInfo::uploadScore() {
    if (_saved.dataScore <= 0 || !isComplete() || _isUploading || !period()) return;
    // The completion time decides which window a chain belongs to. One completed outside the
    // present window is reset instead of being counted towards this ranking.
    if (_saved.lastTime > 0 && !period()->containsStrictly(static_cast<double>(_saved.lastTime))) return resetInfo();

    // The sum is kept in a local and handed to the reply, so a failed request changes no saved
    // score. With totalScore 900 and dataScore 300, 1200 is sent; success stores 1200 and clears
    // dataScore, while failure leaves both for the next try.
    int total = _saved.totalScore;
    addTo(total, _saved.dataScore);
    _isUploading = true;
    const std::int64_t periodId = period()->level;
    // These are the same fields as in EventContext::festivalScoreForm, but in another order. The
    // signature covers the same period id and total that are sent beside it.
    const Form form{{"userid", _context.identity.getId()},
                    {"level", periodId},
                    {"verify", _context.signScore(periodId, total)},
                    {"countid", _context.serverClock.now()},
                    {"score", total}};
    auto onReply = _profile.guard([this, total](const core::JsonReader& reply) {
        _isUploading = false;
        confirmUpload(total, reply);
    });
    // Clearing the flag lets checkRemainTime send the score again, as dataScore is still above 0.
    auto onFailed = _profile.guard([this] {
        _isUploading = false;
        _context.presenter.sendEvent(frame::EVENT_SHOW_TIP);
    });
    _context.server.postForJson("festivalscore.php", form, std::move(onReply), std::move(onFailed));
}

void CopyInfo::confirmUpload(int total, const core::JsonReader& reply) {
    // A refusal leaves dataScore pending, which also keeps checkRemainTime from restarting the
    // chain.
    if (!isSuccess(reply)) return;
    _saved.totalScore = total;
    _saved.dataScore = 0;
    takeStanding(_context.identity.getFacebookInfo(), reply);
    // Called here for the save it requests; the challenge flag was already cleared by the last
    // win.
    setChallenge(false);
}

bool CopyInfo::claimCompleteLevel() {
    // Whether the tools can be taken in is asked before hasClaimed is set, so a refused gift can
    // still be claimed later.
    if (!isComplete() || _saved.hasClaimed || !_context.toolModel.admits(getGiftConfig(kCompletionRow))) return false;
    _saved.hasClaimed = true;
    _context.reward(getGiftConfig(kCompletionRow), getEventId(stat::COPY_GIFT, stat::COPY_PASS));
    _context.tracker.claimCompleteBonus(false);
    // If the score is confirmed and the cool-down is already over, this restarts the chain at once
    // and hasClaimed is false again on return.
    checkRemainTime();
    return true;
}

// For a chain completed at 10000 and a clock at 11000, this is 10000 + 1800 - 11000 = 800 seconds.
core::Seconds CopyInfo::getRemainTime() const {
    return _saved.lastTime + kCoolDown - _context.serverClock.now();
}

void CopyInfo::checkRemainTime() {
    if (!isComplete()) return;
    // The pending score comes first: resetInfo sets dataScore to 0, so restarting before the
    // upload is confirmed would lose it.
    if (_saved.dataScore > 0) return uploadScore();
    if (!_saved.hasClaimed || getRemainTime() >= 0) return;
    resetInfo();
    _context.presenter.sendEvent(frame::EVENT_REFRESH_COPY);
}

void CopyInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
}

// Resetting rankState to -1 during a window is what lets askForLastRank ask again after the window
// ends, even if the previous rank was paid and stands at 0.
void CopyInfo::bindLevel() {
    if (!period() || _context.serverClock.now() >= period()->endTime) return askForLastRank();
    _saved.rankState = -1;
}

void CopyInfo::askForLastRank() {
    // Any known result, including 0 for no rank or a paid one, stops further requests. The same
    // test is repeated in the reply, since the state may change while the request is under way.
    if (_saved.rankState >= 0 || isLevelCopyShow()) return;
    _context.server.ask("festivallastrank.php", {{"userid", _context.identity.getId()}, {"level", kLastRankPeriod}},
                        _profile.guard([this](const core::JsonReader& reply) {
                            // A challenge that has begun meanwhile has no rank yet.
                            if (!reply.exists() || _saved.rankState >= 0 || isLevelCopyShow()) return;
                            // A missing or negative rank becomes 0, which counts as known. Only a
                            // reply that does not exist leaves -1 and so allows another request.
                            _saved.rankState = std::max(reply["me"]["rank"].integerOr(0), 0);
                            _context.save.saveData();
                        }));
}

// Each number is the last rank of its bracket, and lower_bound finds the first end not below the
// rank. Rank 4 falls under end 10 at position 3, giving row 5; a rank above 1000 gives position 7
// and row 9. A rankState of 0 or -1 would also give row 2, so callers must check it first.
int CopyInfo::getRankId() const {
    static constexpr int kBracketEnds[] = {1, 2, 3, 10, 50, 100, 1000};
    const auto bracket = std::ranges::lower_bound(kBracketEnds, _saved.rankState) - std::begin(kBracketEnds);
    return kCompletionRow + 1 + static_cast<int>(bracket);
}

bool CopyInfo::claimRankBonus() {
    if (_saved.rankState <= 0) return false;
    // The row has to be taken before rankState is cleared below, because getRankId reads that
    // field.
    const int row = getRankId();
    if (!_context.toolModel.admits(getGiftConfig(row))) return false;
    _saved.rankState = 0;
    _context.reward(getGiftConfig(row), getEventId(stat::COPY_GIFT, stat::COPY_RANK));
    _context.tracker.claimCompleteBonus(true);
    return true;
}

void CopyInfo::askForRanking(const std::function<void(std::optional<std::vector<PlayerInfo>>)>& onAnswer) {
    // Without a period the callback runs at once, before this method returns.
    if (!period()) return onAnswer(std::nullopt);
    const Form form{{"userid", _context.identity.getId()}, {"level", period()->level}, {"fuids", "[]"}};
    _context.server.ask("festivalrank.php", form, _profile.guard([this, onAnswer](const core::JsonReader& reply) {
        if (!reply.exists()) return onAnswer(std::nullopt);
        if (reply["me"]["score"].exists()) takeStanding(_context.identity.getFacebookInfo(), reply["me"]);
        std::vector<PlayerInfo> rows;
        for (const auto& row : readPlayerRows(reply["rank"], core::kMostLeaders, "festivalrank.php")) {
            // Unreadable rows are left out, so the list can be shorter than the reply's. An empty
            // list still means an answer, unlike nullopt.
            if (auto card = readRankingRow(row, _context.social)) rows.push_back(std::move(*card));
        }
        onAnswer(std::move(rows));
    }));
}

}  // namespace player
