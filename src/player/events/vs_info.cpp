/*
 * Collects a player's points for one of two teams and settles the contest when its window closes.
 * Points wait in remainData until acceptUpload moves them into count, which the milestones use,
 * and weekTotal, which the next upload builds on. bindLevel either starts a fresh record for a new
 * period id or asks for the final totals. claimTotal needs those totals from the current run, as
 * they are not saved. Replies are guarded by _period, which start renews together with the record.
 */
#include "player/events/vs_info.h"

#include <array>

#include "core/log.h"
#include "frame/constants/event_names.h"
#include "player/amounts.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/profile/identity.h"
#include "player/profile/progress.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

namespace {

using enum RewardName;

// Both sides must be present, since a final result with one side missing could name the wrong
// winner. acceptUpload is more lenient and keeps the last known number for a missing side.
std::optional<TeamTotals> readTotals(const core::JsonReader& reply) {
    const auto cats = readStamp(reply["1"]);
    const auto dogs = readStamp(reply["2"]);
    if (!isSuccess(reply) || !cats || !dogs) return std::nullopt;
    return TeamTotals{*cats, *dogs};
}

}  // namespace

const Milestone& VsInfo::getMilestone(int number) {
    static const std::array<Milestone, kMilestones> milestones{{
        {500, {{coin2, 200}}},
        {1200, {{coin2, 600}, {limitrearrange, 2}}},
        {4800, {{coin2, 1000}, {diamond, 2}}},
        {9000, {{coin2, 2500}, {forceremove, 3}}},
    }};
    // Numbers run from 1 to 4; any other makes at() throw, so callers check the range first.
    return milestones.at(number - 1);
}

const Rewards& VsInfo::getRewardConfig(bool isVictory) {
    static const Rewards winner{{diamond, 50}, {limitforceremove, 3}, {limitrearrange, 3}, {coin2, 5000}};
    static const Rewards loser{{diamond, 10}, {limitforceremove, 1}, {coin2, 500}};
    return isVictory ? winner : loser;
}

void VsInfo::Saved::serialize(Archive& archive) {
    archive.stamp("_noteTime", noteTime, StampClock::server);
    archive.field("_level", level);
    archive.field("_teamType", teamType, {core::toInt(Team::cat), core::toInt(Team::dog)});
    archive.field("_count", count);
    archive.field("_weekTotal", weekTotal);
    archive.field("_remainData", remainData);
    archive.field("_claimState", claimState, {0, kMilestones});
    archive.field("_day", day);
    archive.field("_hasClaimedTotal", hasClaimedTotal);
}

void VsInfo::initWithInfo(const core::JsonReader& saved) {
    start(restored<Saved>(saved, _context));
}

core::Json VsInfo::getData() const {
    return savedForm(_saved);
}

// Both sets of totals belong to the old record and go with it, so hasWon cannot judge the new one
// by an old result.
void VsInfo::start(Saved saved) {
    _saved = saved;
    _lastTotals = {};
    _finalTotals.reset();
    _period.renew();
}

void VsInfo::bindLevel() {
    const auto* period = _context.calendar.getActivity(ActivityType::vs);
    // With no period announced, the saved level still names the contest whose result may be due.
    if (!period || period->level == _saved.level) return askForLastRank();
    // Only the reminder time survives. Team, points, milestones and an unclosed result of the
    // former period all return to their defaults.
    start({.noteTime = _saved.noteTime, .level = period->level});
    _context.save.saveData();
}

bool VsInfo::isOpenToPlayer() const {
    return _context.calendar.isActivityOpen(ActivityType::vs) && _context.progress.getCurLevel() >= kLowestLevel;
}

void VsInfo::setTeamType(Team team) {
    _saved.teamType = core::toInt(team);
    _context.save.saveData();
}

void VsInfo::addTempData(int points) {
    core::log("addTempData {}", points);
    // Points won before a team is chosen, below level 17 or outside the window are dropped, not
    // kept for later.
    if (!isVSIconShow()) return;
    addTo(_saved.remainData, points);
    // The points are already in remainData, so they survive in the save even if the upload fails.
    resendData();
    _context.save.saveData();
}

void VsInfo::resendData() {
    // Nothing is sent once the result is due, as the contest's total is then settled.
    if (checkChangeWeek() || !isTeamSet()) return;
    // With weekTotal 300 and remainData 50, 350 is sent while both fields stay as they are until
    // the reply. With nothing pending the same total is sent again, which is harmless to the sum
    // and refreshes the team totals.
    int score = _saved.weekTotal;
    addTo(score, _saved.remainData);
    const Form form{{"userid", _context.identity.getId()},
                    {"score", score},
                    {"type", _saved.teamType},
                    {"level", _saved.level},
                    {"verify", _context.signScore(_saved.level, score)}};
    _context.server.ask("jolvyactivityscore.php", form,
                        _period.guard([this](const core::JsonReader& reply) { acceptUpload(reply); }));
}

// Every upload carries the whole total, so whatever is pending now is on its way or goes with the next one.
void VsInfo::acceptUpload(const core::JsonReader& reply) {
    core::log("resendData(func) {}", reply.dump());
    if (!isSuccess(reply)) return announce(std::nullopt);
    // Taking the points and leaving 0 in one step means that a second reply to overlapping uploads
    // adds nothing twice.
    const int accepted = std::exchange(_saved.remainData, 0);
    addTo(_saved.count, accepted);
    addTo(_saved.weekTotal, accepted);
    _context.save.saveData();
    _lastTotals = {readStamp(reply["1"]).value_or(_lastTotals.catNum),
                   readStamp(reply["2"]).value_or(_lastTotals.dogNum)};
    announce(_lastTotals);
}

// An empty value tells the screen that the request failed; the resend prompt is closed only when
// totals are there.
void VsInfo::announce(std::optional<TeamTotals> totals) {
    _context.presenter.showVsScore(totals);
    if (totals) _context.presenter.sendEvent(frame::EVENT_CLOSE_RESEND);
}

// With count 1300 and one milestone claimed, milestone 1 is claimed, 2 (target 1200) is reached
// and 3 (target 4800) is locked.
MilestoneState VsInfo::getState(int milestone) const {
    return stateOf(getMilestone(milestone), milestone, _saved.count, _saved.claimState);
}

int VsInfo::getTotalClaimNum() const {
    int waiting = 0;
    for (int number = 1; number <= kMilestones; ++number) waiting += getState(number) == MilestoneState::reached;
    return waiting;
}

bool VsInfo::claimMilestone(int milestone) {
    // After the fourth claim, 5 would pass as the next in order; the upper bound refuses it before
    // getState looks it up and throws.
    if (milestone != _saved.claimState + 1 || milestone > kMilestones) return false;
    if (getState(milestone) != MilestoneState::reached) return false;
    if (!_context.toolModel.admits(getMilestone(milestone).rewards)) return false;
    // Advancing claimState first makes a repeated call for the same number fail the order test
    // above.
    _saved.claimState = milestone;
    _context.reward(getMilestone(milestone).rewards, getEventId(stat::VS_GIFT, stat::VS_GIFT_TOTAL, milestone));
    return true;
}

// Needs a chosen team: a player who never joined has no result to wait for.
bool VsInfo::checkChangeWeek() const {
    return !_context.calendar.isActivityOpen(ActivityType::vs) && isTeamSet() && !_saved.hasClaimedTotal;
}

void VsInfo::askForLastRank() {
    if (!checkChangeWeek()) return;
    _context.server.ask("jolvyactivityrank.php", {{"userid", _context.identity.getId()}, {"level", _saved.level}},
                        _period.guard([this](const core::JsonReader& reply) {
                            core::log("askForLastRank() {}", reply.dump());
                            const auto totals = readTotals(reply);
                            // A failed reply leaves totals that arrived earlier in place, so a
                            // result already open stays open.
                            if (totals) _finalTotals = totals;
                            announce(totals);
                        }));
}

bool VsInfo::claimTotal() {
    if (!checkChangeWeek() || !isLastRankOpen()) return false;
    // A winner whose prize cannot be taken in gets false and the result stays due. A loser skips
    // this test, as there is nothing to pay.
    if (hasWon() && !_context.toolModel.admits(getRewardConfig(true))) return false;
    // Setting this makes checkChangeWeek false, which ends both further claims and further
    // requests for the result.
    _saved.hasClaimedTotal = true;
    _context.save.saveData();
    if (hasWon()) _context.reward(getRewardConfig(true), getEventId(stat::VS_GIFT, stat::VS_GIFT_END));
    return true;
}

void VsInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
}

void VsInfo::markNoteTime() {
    _saved.noteTime = _context.serverClock.now();
    _context.save.saveData();
}

}  // namespace player
