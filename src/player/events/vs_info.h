#pragma once

#include <cstdint>
#include <optional>

#include "core/clock.h"
#include "core/json.h"
#include "core/lifetime.h"
#include "player/events/event_context.h"
#include "player/events/milestone.h"
#include "player/events/team.h"

namespace player {

class Archive;

/// The team contest: the player collects for the cats or the dogs, with four milestones on the way and a prize for
/// the winning side. Answers of the server reach the screens through Presenter::showVsScore.
class VsInfo {
public:
    static constexpr int kMilestones = 4;
    static constexpr int kLowestLevel = 17;

    static const Milestone& getMilestone(int number);
    /// The prizes that the rules show for either outcome. Only the winner's are paid.
    static const Rewards& getRewardConfig(bool isVictory);

    explicit VsInfo(const EventContext& context) : _context(context) {}

    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;

    /// Starts afresh when the server's period id has changed; otherwise asks for a result that is due.
    void bindLevel();
    bool isChooseTeamShow() const { return isOpenToPlayer() && !isTeamSet(); }
    bool isVSIconShow() const { return isOpenToPlayer() && isTeamSet(); }

    Team getTeamType() const { return static_cast<Team>(_saved.teamType); }
    bool isTeamSet() const { return getTeamType() != Team::none; }
    void setTeamType(Team team);

    /// The points that the server has accepted.
    int getCount() const { return _saved.count; }
    /// Credits the points of a won level, and uploads them.
    void addTempData(int points);
    /// Uploads the running total, which also fetches the teams' totals.
    void resendData();
    /// The teams' totals at the last accepted upload of this run.
    TeamTotals lastTotals() const { return _lastTotals; }

    int getClaimState() const { return _saved.claimState; }
    MilestoneState getState(int milestone) const;
    /// How many milestones are reached and unclaimed.
    int getTotalClaimNum() const;
    /// Pays the milestone. False unless it is reached and the next in order.
    bool claimMilestone(int milestone);

    /// The period is over and its result has not been closed.
    bool checkChangeWeek() const;
    void askForLastRank();
    /// The final totals have arrived in this run.
    bool isLastRankOpen() const { return _finalTotals.has_value(); }
    bool hasWon() const { return _finalTotals && _finalTotals->winner() == getTeamType(); }
    /// Closes the result and pays a winner. False unless the result is due and its totals have arrived.
    bool claimTotal();

    /// When the player was last reminded of the contest by a notification.
    core::Seconds getNoteTime() const { return _saved.noteTime; }
    void markNoteTime();
    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);

private:
    struct Saved {
        core::Seconds noteTime = -1;
        std::int64_t level = -1;
        int teamType = static_cast<int>(Team::none);
        int count = 0;
        int weekTotal = 0;
        int remainData = 0;  ///< Points that the server has not accepted yet.
        int claimState = 0;
        int day = 0;  ///< Only carried from save to save.
        bool hasClaimedTotal = false;

        void serialize(Archive& archive);
    };

    bool isOpenToPlayer() const;
    void start(Saved saved);
    void acceptUpload(const core::JsonReader& reply);
    void announce(std::optional<TeamTotals> totals);

    const EventContext& _context;
    Saved _saved;
    TeamTotals _lastTotals;
    std::optional<TeamTotals> _finalTotals;
    /// Answers to an earlier period's requests must not reach this one.
    core::Lifetime _period;
};

}  // namespace player
